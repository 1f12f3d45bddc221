<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CheckTexts</name>
    <message>
        <source>video pid</source>
        <translation>video PID</translation>
    </message>
    <message>
        <source>audio pid</source>
        <translation>ses PID</translation>
    </message>
    <message>
        <source>pcr pid</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>teletext pid</source>
        <translation>teletekst PID</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>uydu yok</translation>
    </message>
    <message>
        <source>transponder %1 is free</source>
        <translation>%1 numaralı transponder boş</translation>
    </message>
    <message>
        <source>transponder %1 belongs to satellite %2</source>
        <translation>%1 numaralı transponder %2 uydusuna ait</translation>
    </message>
    <message>
        <source>antenna %1 has no satellite</source>
        <translation>%1 numaralı antenin uydusu yok</translation>
    </message>
    <message>
        <source>%1 %2 above %3</source>
        <translation>%1 %2, %3 üzerinde</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>ad yok</translation>
    </message>
    <message>
        <source>provider %1 beyond %2</source>
        <translation>sağlayıcı %1, %2 sınırını aşıyor</translation>
    </message>
    <message>
        <source>duplicate of %1 %2</source>
        <translation>%1 %2 kopyası</translation>
    </message>
    <message>
        <source>Transponder %1: same frequency and polarity as transponder %2</source>
        <translation>Transponder %1: %2 numaralı transponder ile aynı frekans ve polarite</translation>
    </message>
    <message>
        <source>%1 (fixed)</source>
        <translation>%1 (düzeltildi)</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>sorun yok</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>%1 sorun</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 sorun</translation>
    </message>
    <message>
        <source>Nothing here has one safe repair.</source>
        <translation>Buradakilerin hiçbirinin güvenli bir onarımı yok.</translation>
    </message>
    <message>
        <source>1 problem fixed.</source>
        <translation>1 sorun düzeltildi.</translation>
    </message>
    <message>
        <source>%1 problems fixed.</source>
        <translation>%1 sorun düzeltildi.</translation>
    </message>
</context>
<context>
    <name>ConfirmationTexts</name>
    <message>
        <source>1 channel</source>
        <translation>1 kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ve %1 tane daha</translation>
    </message>
    <message>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>Bu antenin hiçbir kanalı bu transponderı kullanmıyor.</translation>
    </message>
    <message>
        <source>%1 of this antenna go with it.</source>
        <translation>Onunla birlikte silinir: bu antenden %1.</translation>
    </message>
</context>
<context>
    <name>CopyTexts</name>
    <message>
        <source>copied %1 -&gt; %2 %3</source>
        <translation>kopyalandı %1 -&gt; %2 %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: channel list full</source>
        <translation>atlandı %1 %2: kanal listesi dolu</translation>
    </message>
    <message>
        <source>skipped %1 %2: no satellite %3</source>
        <translation>atlandı %1 %2: %3 uydusu yok</translation>
    </message>
    <message>
        <source>skipped %1 %2: no antenna for %3</source>
        <translation>atlandı %1 %2: %3 için anten yok</translation>
    </message>
    <message>
        <source>skipped %1 %2: transponder data full</source>
        <translation>atlandı %1 %2: transponder verileri dolu</translation>
    </message>
    <message>
        <source>added transponder %1 %2 %3 on %4</source>
        <translation>transponder eklendi %1 %2 %3, uydu %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponder added</source>
        <translation>%1: %2 kopyalandı, %3 atlandı, %4 transponder eklendi</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponders added</source>
        <translation>%1: %2 kopyalandı, %3 atlandı, %4 transponder eklendi</translation>
    </message>
    <message>
        <source>%1: nothing to copy</source>
        <translation>%1: kopyalanacak bir şey yok</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>renamed satellite %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>%1 numaralı uydu yeniden adlandırıldı &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>changed antenna %1: %2</source>
        <translation>%1 numaralı anten değişti: %2</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>%1 numaralı transponder eklendi: %2</translation>
    </message>
    <message>
        <source>deleted transponder %1</source>
        <translation>%1 numaralı transponder silindi</translation>
    </message>
    <message>
        <source>changed transponder %1: %2 -&gt; %3</source>
        <translation>%1 numaralı transponder değişti: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>deleted %1 %2 &quot;%3&quot;</source>
        <translation>silindi: %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>added %1 %2 &quot;%3&quot;</source>
        <translation>eklendi: %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>moved %1 %2 -&gt; %3 &quot;%4&quot;</source>
        <translation>taşındı: %1 %2 -&gt; %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>renamed %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>yeniden adlandırıldı: %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
    <message>
        <source>changed %1 %2 &quot;%3&quot;: %4</source>
        <translation>değişti: %1 %2 &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>changed setting: %1 %2 -&gt; %3</source>
        <translation>ayar değişti: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>changed setting: Password %1 -&gt; %2</source>
        <translation>ayar değişti: Parola %1 -&gt; %2</translation>
    </message>
    <message>
        <source>changed %1 Fav%2 Name &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>%1 Fav%2 adı değişti &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Binary files</source>
        <translation>İkili dosyalar</translation>
    </message>
    <message>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>Bu dosya değiştirildi. Kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Açılan dosya bulunamadı: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>%1 dosyası açılamıyor: Kullanıcı verilerini yalnızca .bin dosyaları içerir.</translation>
    </message>
    <message>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>%1 dosyası zaten var.
Üzerine yazmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>Sığan kanalları kaydetmek için Tamam&apos;a, hiçbir şey kaydetmemek için İptal&apos;e basın.</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>Başka bir klasör veya ad seçin.</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As.</source>
        <translation>Farklı Kaydet ile başka bir yere kaydedin.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent files.</source>
        <translation>%1 artık yok; son dosyalardan çıkarılıyor.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Fixed</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>DiSEqC 1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>0 KHz</source>
        <translation>0 KHz</translation>
    </message>
    <message>
        <source>22 KHz</source>
        <translation>22 KHz</translation>
    </message>
    <message>
        <source>Port A</source>
        <translation>Port A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Port B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Port C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Port D</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> AÇIK</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>YOK</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
</context>
<context>
    <name>GridTexts</name>
    <message>
        <source>Program No</source>
        <translation>Program No</translation>
    </message>
    <message>
        <source> V. Pid</source>
        <translation> V. PID</translation>
    </message>
    <message>
        <source> A. Pid</source>
        <translation> A. PID</translation>
    </message>
    <message>
        <source>Pcr Pid</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>TTX Pid</source>
        <translation>TTX PID</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>FAV 1</source>
        <translation>FAV 1</translation>
    </message>
    <message>
        <source>FAV 2</source>
        <translation>FAV 2</translation>
    </message>
    <message>
        <source>FAV 3</source>
        <translation>FAV 3</translation>
    </message>
    <message>
        <source>FAV 4</source>
        <translation>FAV 4</translation>
    </message>
    <message>
        <source>FAV 5</source>
        <translation>FAV 5</translation>
    </message>
    <message>
        <source>FAV 6</source>
        <translation>FAV 6</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB Tipi</translation>
    </message>
    <message>
        <source>LNB Freq 1/2</source>
        <translation>LNB Frek. 1/2</translation>
    </message>
    <message>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Antenna Type</source>
        <translation>Anten Tipi</translation>
    </message>
    <message>
        <source> Freq.</source>
        <translation> Frek.</translation>
    </message>
    <message>
        <source> SR</source>
        <translation> SR</translation>
    </message>
    <message>
        <source> Polar</source>
        <translation> Polar.</translation>
    </message>
    <message>
        <source> TP Id</source>
        <translation> TP No</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Program Adı</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>Kanal No.</translation>
    </message>
    <message>
        <source>CH No</source>
        <translation>Kanal No</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Program Adı (A/Z)</translation>
    </message>
    <message>
        <source> Ant.</source>
        <translation> Ant.</translation>
    </message>
    <message>
        <source>  Satellite</source>
        <translation>  Uydu</translation>
    </message>
    <message>
        <source>TP Id</source>
        <translation>TP No</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frek.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>On Linux a serial port may be used by the members of the group that owns it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Linux&apos;ta bir seri portu, sahibi olan grubun üyeleri kullanabilir. Kullanıcınızı %1 grubuna ekleyin (sudo usermod -aG %2 $USER), ardından oturumu kapatıp yeniden açın.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; geçerli bir tam sayı değil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>&apos;%1&apos; aralığın dışında: 0 ile %2 arası</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>line %1: text after a quoted field</source>
        <translation>satır %1: tırnak içindeki alandan sonra metin var</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>satır %1: tırnak içindeki bir alan kapatılmamış</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>başlık satırı yok</translation>
    </message>
    <message>
        <source>the CSV has no column &quot;%1&quot;</source>
        <translation>CSV&apos;de &quot;%1&quot; sütunu yok</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>satır %1, sütun %2: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>The serial port %1 is gone: %2</source>
        <translation>%1 seri portu artık yok: %2</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>Sürüm %1 en fazla %2 kanal saklar; bu belgenin %3 kanalı yazılmaz.</translation>
    </message>
    <message>
        <source>%1 channel in %2 of %3 KiB</source>
        <translation>%3 KiB&apos;ın %2 KiB&apos;ında %1 kanal</translation>
    </message>
    <message>
        <source>%1 channels in %2 of %3 KiB</source>
        <translation>%3 KiB&apos;ın %2 KiB&apos;ında %1 kanal</translation>
    </message>
    <message>
        <source>The default data do not fit: the compressed user data take %1 bytes, the receiver has room for %2.</source>
        <translation>Varsayılan veriler sığmıyor: sıkıştırılmış kullanıcı verileri %1 bayt tutuyor, alıcıda %2 bayt yer var.</translation>
    </message>
    <message>
        <source>The document holds %1 channels; delete some of them and write again.</source>
        <translation>Belge %1 kanal içeriyor; bazılarını silip yeniden yazın.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many.</source>
        <translation>Bu, %1 bayt fazla.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many: delete about %2 channels.</source>
        <translation>Bu, %1 bayt fazla: yaklaşık %2 kanal silin.</translation>
    </message>
    <message>
        <source>The receiver did not tell its software version; nothing was sent.</source>
        <translation>Alıcı yazılım sürümünü bildirmedi; hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The receiver&apos;s layout version is unknown; nothing was sent.</source>
        <translation>Alıcının düzen sürümü bilinmiyor; hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The receiver sent no data.</source>
        <translation>Alıcı veri göndermedi.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>%1 içinde dosya oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Verified: the receiver holds the list as written.</source>
        <translation>Doğrulandı: alıcıdaki liste yazıldığı gibi.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data differ from what was written:</source>
        <translation>Alıcının verileri yazılandan farklı:</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1 tane daha)</translation>
    </message>
    <message>
        <source>%1 TV and %2 radio channels, version %3</source>
        <translation>%1 TV ve %2 radyo kanalı, sürüm %3</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s user data</source>
        <translation>Alıcının kullanıcı verileri yedekleniyor</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s default data</source>
        <translation>Alıcının varsayılan verileri yedekleniyor</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Yazılıyor…</translation>
    </message>
    <message>
        <source>Reading back to verify…</source>
        <translation>Doğrulamak için geri okunuyor…</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Channel number full!</source>
        <translation>Kanal belleği dolu!</translation>
    </message>
    <message>
        <source>The lists are as they were.</source>
        <translation>Listeler değişmedi.</translation>
    </message>
    <message>
        <source>The channels are as they were.</source>
        <translation>Kanallar değişmedi.</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Transponder belleği dolu!</translation>
    </message>
    <message>
        <source>no channel of the TV list matches the reference</source>
        <translation>TV listesindeki hiçbir kanal başvuruyla eşleşmiyor</translation>
    </message>
    <message>
        <source>no channel of the radio list matches the reference</source>
        <translation>radyo listesindeki hiçbir kanal başvuruyla eşleşmiyor</translation>
    </message>
    <message>
        <source>no row of the CSV matches a channel</source>
        <translation>CSV&apos;nin hiçbir satırı bir kanalla eşleşmiyor</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; this document has %3 already.</source>
        <translation>%1 sürümü %2 kanal saklar; bu belgede zaten %3 var.</translation>
    </message>
    <message>
        <source>the TV list (1..%1)</source>
        <translation>TV listesi (1..%1)</translation>
    </message>
    <message>
        <source>the radio list (1..%1)</source>
        <translation>radyo listesi (1..%1)</translation>
    </message>
    <message>
        <source>channels %1 are not in %2</source>
        <translation>%1 kanalları şurada değil: %2</translation>
    </message>
    <message>
        <source>channel %1 is not in %2</source>
        <translation>%1 kanalı şurada değil: %2</translation>
    </message>
    <message>
        <source>no channel is chosen</source>
        <translation>hiçbir kanal seçilmedi</translation>
    </message>
    <message>
        <source>channels %1 cannot start at %2 in %3</source>
        <translation>%1 kanalları %2 konumunda başlayamaz: %3</translation>
    </message>
    <message>
        <source>version %1 has no favourite groups 4-6</source>
        <translation>%1 sürümünde 4-6 favori grupları yok</translation>
    </message>
    <message>
        <source>no satellite is named &apos;%1&apos;</source>
        <translation>&apos;%1&apos; adında uydu yok</translation>
    </message>
    <message>
        <source>no channel to delete</source>
        <translation>silinecek kanal yok</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s TV list (1..%2)</source>
        <translation>%1 kanalı kaynağın TV listesinde değil (1..%2)</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s radio list (1..%2)</source>
        <translation>%1 kanalı kaynağın radyo listesinde değil (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the TV list (1..%2)</source>
        <translation>%1 konumu TV listesinin dışında (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the radio list (1..%2)</source>
        <translation>%1 konumu radyo listesinin dışında (1..%2)</translation>
    </message>
</context>
<context>
    <name>RenameTexts</name>
    <message>
        <source>renamed %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>yeniden adlandırıldı %1 &quot;%2&quot; → &quot;%3&quot;</translation>
    </message>
    <message>
        <source>cut %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>kısaltıldı %1 &quot;%2&quot; → &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: %2 renamed, %3 cut</source>
        <translation>%1: %2 yeniden adlandırıldı, %3 kısaltıldı</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Açılan dosya bulunamadı: %1</translation>
    </message>
    <message>
        <source>The file %1 is cut off.</source>
        <translation>%1 dosyası kesik.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; a user-data file of its version holds %2 bytes.</source>
        <translation>%1 bayt içeriyor; bu sürümün kullanıcı verisi dosyası %2 bayt içerir.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Dosya: %1</translation>
    </message>
    <message>
        <source>File %1 Opened.  Size : %2</source>
        <translation>%1 dosyası açıldı.  Boyut: %2</translation>
    </message>
    <message>
        <source>Recovered the unsaved edits of %1</source>
        <translation>%1 dosyasının kaydedilmemiş değişiklikleri kurtarıldı</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>%1 dosyası oluşturulamıyor</translation>
    </message>
    <message>
        <source>Cannot create new file : %1</source>
        <translation>Yeni dosya oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>User data Unknown!</source>
        <translation>Kullanıcı verisi bilinmiyor!</translation>
    </message>
    <message>
        <source>User data 160K CRC error!</source>
        <translation>Kullanıcı verisi 160K CRC hatası!</translation>
    </message>
    <message>
        <source>User data param2 CRC error!</source>
        <translation>Kullanıcı verisi param2 CRC hatası!</translation>
    </message>
    <message>
        <source>User data param1 CRC error!</source>
        <translation>Kullanıcı verisi param1 CRC hatası!</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>alıcı</translation>
    </message>
    <message>
        <source>Got data from receiver</source>
        <translation>Veriler alıcıdan alındı</translation>
    </message>
    <message>
        <source>Recovered the unsaved data from the receiver</source>
        <translation>Alıcıdan gelen kaydedilmemiş veriler kurtarıldı</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>Açık belge yok.</translation>
    </message>
    <message>
        <source>The binary file has been saved  OK</source>
        <translation>İkili dosya başarıyla kaydedildi</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>It holds text, not user data.</source>
        <translation>Kullanıcı verisi değil, metin içeriyor.</translation>
    </message>
    <message>
        <source>%1 byte without a known version string.</source>
        <translation>Bilinen bir sürüm dizesi olmayan %1 bayt.</translation>
    </message>
    <message>
        <source>%1 bytes without a known version string.</source>
        <translation>Bilinen bir sürüm dizesi olmayan %1 bayt.</translation>
    </message>
    <message>
        <source>%1  user data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  kullanıcı verisi, sürüm %2, %3 TV ve %4 radyo kanalı</translation>
    </message>
    <message>
        <source>%1  default data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  varsayılan veri, sürüm %2, %3 TV ve %4 radyo kanalı</translation>
    </message>
    <message>
        <source>The file is too long for a recovery file.</source>
        <translation>Dosya bir kurtarma dosyası için fazla uzun.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>Dosya bir kurtarma dosyası değil.</translation>
    </message>
    <message>
        <source>The recovery file names no source.</source>
        <translation>Kurtarma dosyası bir kaynak belirtmiyor.</translation>
    </message>
    <message>
        <source>The recovery file is damaged.</source>
        <translation>Kurtarma dosyası hasarlı.</translation>
    </message>
    <message>
        <source>The recovery file is cut off.</source>
        <translation>Kurtarma dosyası kesik.</translation>
    </message>
    <message>
        <source>The recovery file cannot be read.</source>
        <translation>Kurtarma dosyası okunamıyor.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Germam</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Farsça</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Portuguses</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Endonezce</translation>
    </message>
    <message>
        <source>Chinese(GB)</source>
        <translation>Çince (GB)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Macarca</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveççe</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumence</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovence</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>OSD Dili</translation>
    </message>
    <message>
        <source>Audio 1st Language</source>
        <translation>1. Ses Dili</translation>
    </message>
    <message>
        <source>Audio 2st Language</source>
        <translation>2. Ses Dili</translation>
    </message>
    <message>
        <source>Audio 3st Language</source>
        <translation>3. Ses Dili</translation>
    </message>
    <message>
        <source>Audio 4st Language</source>
        <translation>4. Ses Dili</translation>
    </message>
    <message>
        <source>OSD Color</source>
        <translation>OSD Rengi</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Gece</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Okyanus</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Şarap</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Çimen</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB Besleme</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Ekran Formatı</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>Video Çıkışı</translation>
    </message>
    <message>
        <source>CVBS</source>
        <translation>CVBS</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>TV Type</source>
        <translation>TV Sistemi</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>PAL&amp;NTSC</source>
        <translation>PAL&amp;NTSC</translation>
    </message>
    <message>
        <source>Start On Channel</source>
        <translation>Açılış Kanalı</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>UHF Standard</source>
        <translation>UHF Standardı</translation>
    </message>
    <message>
        <source>NTSC M</source>
        <translation>NTSC M</translation>
    </message>
    <message>
        <source>PAL G</source>
        <translation>PAL G</translation>
    </message>
    <message>
        <source>PAL I</source>
        <translation>PAL I</translation>
    </message>
    <message>
        <source>PAL K</source>
        <translation>PAL K</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Servis Tipi</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Bekleme</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Ebeveyn Kilidi</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Kurulum Kilidi</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Delete %1 Channel</source>
        <translation>%1 Kanalı Sil</translation>
    </message>
    <message>
        <source>Delete %1 Channels</source>
        <translation>%1 Kanalı Sil</translation>
    </message>
    <message>
        <source>Copy %1 Channel</source>
        <translation>%1 Kanalı Kopyala</translation>
    </message>
    <message>
        <source>Copy %1 Channels</source>
        <translation>%1 Kanalı Kopyala</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channel</source>
        <translation>%1 Kanalın Özelliklerini Ayarla</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channels</source>
        <translation>%1 Kanalın Özelliklerini Ayarla</translation>
    </message>
    <message>
        <source>Sort By Name (A-Z)</source>
        <translation>Ada Göre Sırala (A-Z)</translation>
    </message>
    <message>
        <source>Sort By Name (Z-A)</source>
        <translation>Ada Göre Sırala (Z-A)</translation>
    </message>
    <message>
        <source>Sort By Lock</source>
        <translation>Kilide Göre Sırala</translation>
    </message>
    <message>
        <source>Sort By Antenna</source>
        <translation>Antene Göre Sırala</translation>
    </message>
    <message>
        <source>Sort By Transponder</source>
        <translation>Transpondera Göre Sırala</translation>
    </message>
    <message>
        <source>Sort By Fav%1</source>
        <translation>Fav%1 Listesine Göre Sırala</translation>
    </message>
    <message>
        <source>Change Fav%1 Name</source>
        <translation>Fav%1 Adını Değiştir</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Değiştir: %1</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanalı Sil</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanalı Taşı</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponderı Sil</translation>
    </message>
    <message>
        <source>Move %1 Channels</source>
        <translation>%1 Kanalı Taşı</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponderı Düzenle</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Anteni Düzenle</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Uydu Adını Düzenle</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Fix Data</source>
        <translation>Verileri Düzelt</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sıralamayı Uygula</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>CSV&apos;den İçe Aktar</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderları İçe Aktar</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Şifreyi Değiştir</translation>
    </message>
    <message>
        <source>Rename %1 Channel</source>
        <translation>%1 Kanalı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Rename %1 Channels</source>
        <translation>%1 Kanalı Yeniden Adlandır</translation>
    </message>
</context>
<context>
    <name>ToolTexts</name>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 deleted</source>
        <translation>%1: %2 eşleşti (%3 programa göre, %4 ada göre), %5 silindi</translation>
    </message>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 not in the reference</source>
        <translation>%1: %2 eşleşti (%3 programa göre, %4 ada göre), %5 başvuruda yok</translation>
    </message>
    <message>
        <source>%1 channel record changed</source>
        <translation>%1 kanal kaydı değişti</translation>
    </message>
    <message>
        <source>%1 channel records changed</source>
        <translation>%1 kanal kaydı değişti</translation>
    </message>
    <message>
        <source>row %1: no channel &quot;%2&quot;%3</source>
        <translation>satır %1: kanal yok &quot;%2&quot;%3</translation>
    </message>
    <message>
        <source>row %1: invalid %2 &quot;%3&quot;</source>
        <translation>satır %1: geçersiz %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>favourite groups 4-6 ignored: version %1 has none</source>
        <translation>favori grupları 4-6 yok sayıldı: %1 sürümünde bunlar yok</translation>
    </message>
    <message>
        <source>Transponders: %1 added, %2 updated</source>
        <translation>Transponderler: %1 eklendi, %2 güncellendi</translation>
    </message>
    <message>
        <source>No transponder added or updated.</source>
        <translation>Hiçbir transponder eklenmedi veya güncellenmedi.</translation>
    </message>
    <message>
        <source>line %1: skipped: %2</source>
        <translation>satır %1: atlandı: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 eksik</translation>
    </message>
    <message>
        <source>invalid %1 &quot;%2&quot;</source>
        <translation>geçersiz %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>frequency %1 MHz is above 65535</source>
        <translation>%1 MHz frekansı 65535&apos;in üzerinde</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is above 65535</source>
        <translation>%1 kS/s sembol oranı 65535&apos;in üzerinde</translation>
    </message>
    <message>
        <source>updated transponder %1: %2 symbol rate %3 -&gt; %4</source>
        <translation>%1 numaralı transponder güncellendi: %2 sembol oranı %3 -&gt; %4</translation>
    </message>
    <message>
        <source>differs transponder %1: %2 symbol rate %3 -&gt; %4 (not changed without --update-sr)</source>
        <translation>%1 numaralı transponder farklı: %2 sembol oranı %3 -&gt; %4 (--update-sr olmadan değiştirilmez)</translation>
    </message>
    <message>
        <source>line %1: not added: %2 (Transponder data full!)</source>
        <translation>satır %1: eklenmedi: %2 (Transponder belleği dolu!)</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>%1 numaralı transponder eklendi: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cannot be stored in a channel name, kept as &quot;?&quot;</source>
        <translation>satır %1: &quot;%2&quot; bir kanal adında saklanamaz, &quot;?&quot; olarak tutuldu</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cut to &quot;%3&quot;</source>
        <translation>satır %1: &quot;%2&quot;, &quot;%3&quot; olarak kısaltıldı</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Read default from receiver</source>
        <translation>Varsayılan verileri alıcıdan oku</translation>
    </message>
    <message>
        <source>Read user data from receiver</source>
        <translation>Kullanıcı verilerini alıcıdan oku</translation>
    </message>
    <message>
        <source>Write default to receiver</source>
        <translation>Varsayılan verileri alıcıya yaz</translation>
    </message>
    <message>
        <source>Write user data to receiver</source>
        <translation>Kullanıcı verilerini alıcıya yaz</translation>
    </message>
    <message>
        <source>Read software version from receiver</source>
        <translation>Yazılım sürümünü alıcıdan oku</translation>
    </message>
    <message>
        <source>Commnunication time out!</source>
        <translation>İletişim zaman aşımı!</translation>
    </message>
    <message>
        <source>Data write OK</source>
        <translation>Veri başarıyla yazıldı</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced no data.</source>
        <translation>Alıcıdan gelen veri kullanılamıyor: alıcı veri bildirmedi.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced %1 bytes, at most %2 fit.</source>
        <translation>Alıcıdan gelen veri kullanılamıyor: alıcı %1 bayt bildirdi, en fazla %2 sığar.</translation>
    </message>
    <message>
        <source>Data from receiver incomplete: %1 of %2 bytes received.</source>
        <translation>Alıcıdan gelen veri eksik: %2 baytın %1 kadarı alındı.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: more than %1 bytes sent.</source>
        <translation>Alıcıdan gelen veri kullanılamıyor: %1 bayttan fazlası gönderildi.</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>En &amp;Üste Taşı</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>En A&amp;lta Taşı</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Düzenleme menüsü için sağ tıklayın, kanalı düzenlemek için çift tıklayın</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Total TV :</source>
        <translation>Toplam TV:</translation>
    </message>
    <message>
        <source>Total Radio :</source>
        <translation>Toplam Radyo:</translation>
    </message>
    <message>
        <source>All Channel :</source>
        <translation>Tüm Kanallar:</translation>
    </message>
    <message>
        <source>&amp;Edit This Channel</source>
        <translation>Bu Kanalı &amp;Düzenle</translation>
    </message>
    <message>
        <source>&amp;Add a New Channel</source>
        <translation>Yeni Kanal &amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Delete This Channel</source>
        <translation>Bu Kanalı &amp;Sil</translation>
    </message>
    <message>
        <source>Move &amp;Mark</source>
        <translation>&amp;Taşımak İçin İşaretle</translation>
    </message>
    <message>
        <source>Move &amp;Cancel</source>
        <translation>Taşımayı İ&amp;ptal Et</translation>
    </message>
    <message>
        <source>Move &amp;Here</source>
        <translation>&amp;Buraya Taşı</translation>
    </message>
    <message>
        <source>Move To &amp;Number...</source>
        <translation>&amp;Numaraya Taşı...</translation>
    </message>
    <message>
        <source>Set F&amp;lags...</source>
        <translation>&amp;Özellikleri Ayarla...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>Sı&amp;rala</translation>
    </message>
    <message>
        <source>By Program Name(A-Z)</source>
        <translation>Program Adına Göre (A-Z)</translation>
    </message>
    <message>
        <source>By Program Name(Z-A)</source>
        <translation>Program Adına Göre (Z-A)</translation>
    </message>
    <message>
        <source>By Fav1</source>
        <translation>Fav1&apos;e Göre</translation>
    </message>
    <message>
        <source>By Fav2</source>
        <translation>Fav2&apos;ye Göre</translation>
    </message>
    <message>
        <source>By Fav3</source>
        <translation>Fav3&apos;e Göre</translation>
    </message>
    <message>
        <source>By Fav4</source>
        <translation>Fav4&apos;e Göre</translation>
    </message>
    <message>
        <source>By Fav5</source>
        <translation>Fav5&apos;e Göre</translation>
    </message>
    <message>
        <source>By Fav6</source>
        <translation>Fav6&apos;ya Göre</translation>
    </message>
    <message>
        <source>By Ant</source>
        <translation>Antene Göre</translation>
    </message>
    <message>
        <source>By Tp</source>
        <translation>Transpondera Göre</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>Kilide Göre</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>Süt&amp;unlar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>&amp;Delete Those Channel</source>
        <translation>Bu Kanalları &amp;Sil</translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Bu kanal silinsin mi?</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 ile %1 arası</translation>
    </message>
    <message>
        <source>Move to channel number (%1):</source>
        <translation>Taşınacak kanal numarası (%1):</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>&apos;%1&apos;, %2 aralığında bir kanal numarası değil.</translation>
    </message>
    <message>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>Ada göre sıralandı. Radyo adları büyük harfle saklanır.</translation>
    </message>
    <message>
        <source>Program Name(Z/A)</source>
        <translation>Program Adı (Z/A)</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Program Adı (A/Z)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Bul:</translation>
    </message>
    <message>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>Ad veya kanal numarası; Enter veya F3: sonraki, Shift+F3: önceki, Esc: kapat</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Kapat (Esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sonrakini Bul</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Öncekini Bul</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Clear the filter to move or sort channels</source>
        <translation>Kanalları taşımak veya sıralamak için filtreyi temizleyin</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>%2 kanaldan %1 tanesi gösteriliyor</translation>
    </message>
    <message>
        <source>Clear the filter (Esc) to move channels.</source>
        <translation>Kanalları taşımak için filtreyi temizleyin (Esc).</translation>
    </message>
    <message>
        <source>Nothing to change: every box is as the marked channels are.</source>
        <translation>Değiştirilecek bir şey yok: her kutu işaretli kanallardaki gibi.</translation>
    </message>
    <message>
        <source>&amp;Rename Channels...</source>
        <translation>Kanalları Yeniden Adlandır...</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>Düzenleme menüsü için sağ tıklayın, anteni düzenlemek için çift tıklayın</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>Düzenleme menüsü için sağ tıklayın, transponderı düzenlemek için çift tıklayın</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Düzenleme menüsü için sağ tıklayın, kanalı düzenlemek için çift tıklayın</translation>
    </message>
    <message>
        <source> Antenna </source>
        <translation> Anten </translation>
    </message>
    <message>
        <source> Transponder </source>
        <translation> Transponder </translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Edit Antenna Data</source>
        <translation>Anten Verilerini Düzenle</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Uydu Adını Düzenle</translation>
    </message>
    <message>
        <source>Add a new transponder</source>
        <translation>Yeni transponder ekle</translation>
    </message>
    <message>
        <source>Edit this transponder</source>
        <translation>Bu transponderı düzenle</translation>
    </message>
    <message>
        <source>Detete this transponder</source>
        <translation>Bu transponderı sil</translation>
    </message>
    <message>
        <source>Add a new channel</source>
        <translation>Yeni kanal ekle</translation>
    </message>
    <message>
        <source>Edit This Channel</source>
        <translation>Bu Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Yeni Kanal Ekle</translation>
    </message>
    <message>
        <source>Delete This Channel</source>
        <translation>Bu Kanalı Sil</translation>
    </message>
    <message>
        <source>Transponder [ %1 ] </source>
        <translation>Transponder [ %1 ] </translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Bu kanal silinsin mi?</translation>
    </message>
    <message>
        <source>Confirm to delete this transponder</source>
        <translation>Bu transponder silinsin mi?</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelFilterBar</name>
    <message>
        <source>Filter: name or number</source>
        <translation>Filtre: ad veya numara</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Shows only the channels whose name contains this text, or the channel of this number; Esc clears the filter</source>
        <translation>Yalnızca adında bu metin geçen kanalları veya bu numaralı kanalı gösterir; Esc filtreyi temizler</translation>
    </message>
    <message>
        <source>Only the channels of this satellite</source>
        <translation>Yalnızca bu uydunun kanalları</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tüm uydular</translation>
    </message>
    <message>
        <source>Free or scrambled</source>
        <translation>Açık veya şifreli</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Kilitli</translation>
    </message>
    <message>
        <source>Only the locked channels</source>
        <translation>Yalnızca kilitli kanallar</translation>
    </message>
    <message>
        <source>Only the channels of a favourite group, or of none</source>
        <translation>Yalnızca bir favori grubunun kanalları veya hiçbirinin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Show every channel (Esc)</source>
        <translation>Tüm kanalları göster (Esc)</translation>
    </message>
    <message>
        <source>Any group</source>
        <translation>Herhangi bir grup</translation>
    </message>
    <message>
        <source>FAV %1</source>
        <translation>FAV %1</translation>
    </message>
    <message>
        <source>FAV %1 %2</source>
        <translation>FAV %1 %2</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Grup yok</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelListPrint</name>
    <message>
        <source>TV channels</source>
        <translation>TV kanalları</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Radyo kanalları</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favori grupları</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Alıcı verileri</translation>
    </message>
    <message>
        <source>The list has no channels to print.</source>
        <translation>Listede yazdırılacak kanal yok.</translation>
    </message>
    <message>
        <source>Print the %1 marked channels or all %2 channels of the list?</source>
        <translation>İşaretli %1 kanal mı, listedeki %2 kanalın tümü mü yazdırılsın?</translation>
    </message>
    <message>
        <source>Marked Channels</source>
        <translation>İşaretli Kanallar</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tüm Kanallar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>PDF dosyaları (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>%1 kanal %2 dosyasına yazıldı</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>%1 dosyası oluşturulamıyor</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>channels printed of the list&apos;s</comment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Preparing the pages of the list...</source>
        <translation>Listenin sayfaları hazırlanıyor...</translation>
    </message>
    <message>
        <source>Export the %1 marked channels or all of them?</source>
        <translation>İşaretli %1 kanal mı, tümü mü dışa aktarılsın?</translation>
    </message>
    <message>
        <source>Export PDF cancelled: no file written.</source>
        <translation>PDF dışa aktarma iptal edildi: dosya yazılmadı.</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <source>Check Data</source>
        <translation>Verileri Denetle</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Düzelt</translation>
    </message>
    <message>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>8191&apos;in üzerindeki PID&apos;leri 13 bite kısaltır ve belgede olmayan sağlayıcı numaralarını temizler</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>&quot;%1&quot; listede yok.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Dosyayla Karşılaştır</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>Tüm değişiklikler</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Taşındı</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Yeniden adlandırıldı</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderlar</translation>
    </message>
    <message>
        <source>Satellites and antennas</source>
        <translation>Uydular ve antenler</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Göster:</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>%1 ile Karşılaştır</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Fark yok.</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 fark</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 fark</translation>
    </message>
    <message>
        <source>%1 of %2 differences</source>
        <translation>%1 / %2 fark</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <source>Delete Channels</source>
        <translation>Kanalları Sil</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listeler</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Channels that go</source>
        <translation>Silinecek kanallar</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>On satellite</source>
        <translation>Uyduda</translation>
    </message>
    <message>
        <source>Without a name</source>
        <translation>Adı olmayanlar</translation>
    </message>
    <message>
        <source>Duplicates (later copies)</source>
        <translation>Yinelenenler (sonraki kopyalar)</translation>
    </message>
    <message>
        <source>No channel would go.</source>
        <translation>Hiçbir kanal silinmeyecek.</translation>
    </message>
    <message>
        <source>1 channel would go:</source>
        <translation>1 kanal silinecek:</translation>
    </message>
    <message>
        <source>%1 channels would go:</source>
        <translation>%1 kanal silinecek:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ve %1 tane daha</translation>
    </message>
</context>
<context>
    <name>vantor::DuplicatesDialog</name>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Yinelenenleri Bul</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Program Adı</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frek.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Program No</source>
        <translation>Program No</translation>
    </message>
    <message>
        <source>Delete Later Copies</source>
        <translation>Sonraki Kopyaları Sil</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>Yinelenen kanal yok.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 grup</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 grup</translation>
    </message>
    <message>
        <source>1 later copy</source>
        <translation>1 sonraki kopya</translation>
    </message>
    <message>
        <source>%1 later copies</source>
        <translation>%1 sonraki kopya</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>vantor::ListTools</name>
    <message>
        <source>CSV files</source>
        <translation>CSV dosyaları</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Kullanıcı verileri</translation>
    </message>
    <message>
        <source>Channel lists</source>
        <translation>Kanal listeleri</translation>
    </message>
    <message>
        <source>Satellite lists</source>
        <translation>Uydu listeleri</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Sıralamayı Şuradan Uygula</translation>
    </message>
    <message>
        <source>Channels that are not in the reference:</source>
        <translation>Referansta olmayan kanallar:</translation>
    </message>
    <message>
        <source>Keep them after the matched channels</source>
        <translation>Eşleşen kanalların sonrasında tut</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>CSV&apos;den İçe Aktar</translation>
    </message>
    <message>
        <source>The rows of the CSV name channels of:</source>
        <translation>CSV satırlarındaki kanalların listesi:</translation>
    </message>
    <message>
        <source>The TV list</source>
        <translation>TV listesi</translation>
    </message>
    <message>
        <source>The radio list</source>
        <translation>Radyo listesi</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ve %1 tane daha</translation>
    </message>
    <message>
        <source>TV deleted: %1</source>
        <translation>Silinen TV: %1</translation>
    </message>
    <message>
        <source>TV not in the reference: %1</source>
        <translation>Referansta olmayan TV: %1</translation>
    </message>
    <message>
        <source>Radio deleted: %1</source>
        <translation>Silinen radyo: %1</translation>
    </message>
    <message>
        <source>Radio not in the reference: %1</source>
        <translation>Referansta olmayan radyo: %1</translation>
    </message>
    <message>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>Hiçbir kanalla eşleşmeyen TV referans satırları: %1</translation>
    </message>
    <message>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>Hiçbir kanalla eşleşmeyen radyo referans satırları: %1</translation>
    </message>
    <message>
        <source>The current antenna has no satellite.</source>
        <translation>Geçerli antenin uydusu yok.</translation>
    </message>
    <message>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>İlk sayfada uydusu olan bir anten seçin.</translation>
    </message>
    <message>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>Dosyada &lt;sat&gt; yok.</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderları İçe Aktar</translation>
    </message>
    <message>
        <source>Transponders for satellite %1 from:</source>
        <translation>%1 uydusunun transponderları, kaynak:</translation>
    </message>
    <message>
        <source>Update symbol rates</source>
        <translation>Sembol oranlarını güncelle</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message>
        <source>Stopped: the serial port went away.</source>
        <translation>Durduruldu: Seri port artık yok.</translation>
    </message>
    <message>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>Aktarım durduruldu; belge değişmedi.</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>alıcı</translation>
    </message>
    <message>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>Sığan kanalları yazmak için Tamam&apos;a, hiçbir şey yazmamak için İptal&apos;e basın.</translation>
    </message>
    <message>
        <source>Nothing was sent to the receiver.</source>
        <translation>Alıcıya hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The list has 1 problem that can make the receiver show or tune channels wrongly:</source>
        <translation>Listede, alıcının kanalları yanlış göstermesine veya ayarlamasına yol açabilecek 1 sorun var:</translation>
    </message>
    <message>
        <source>The list has %1 problems that can make the receiver show or tune channels wrongly:</source>
        <translation>Listede, alıcının kanalları yanlış göstermesine veya ayarlamasına yol açabilecek %1 sorun var:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>Check Data...</source>
        <translation>Verileri Denetle...</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Yine de Yaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>Alıcının verileri yedeklenemedi.</translation>
    </message>
    <message>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>Yedeklemeden yazmak için Tamam&apos;a, hiçbir şey yazmamak için İptal&apos;e basın.</translation>
    </message>
    <message>
        <source>Written to the receiver: %1</source>
        <translation>Alıcıya yazıldı: %1</translation>
    </message>
    <message>
        <source>; %1 channels left out</source>
        <translation>; %1 kanal dışarıda kaldı</translation>
    </message>
    <message>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>Geri okuma iptal edildi; yazılan veriler denetlenmedi.</translation>
    </message>
    <message>
        <source>The written data could not be read back: %1</source>
        <translation>Yazılan veriler geri okunamadı: %1</translation>
    </message>
    <message>
        <source>Kept in the backup folder:
written: %1
read back: %2
</source>
        <translation>Yedek klasöründe saklandı:
yazılan: %1
geri okunan: %2
</translation>
    </message>
    <message>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>Yazılan ve geri okunan veriler %1 içinde saklanamadı.
</translation>
    </message>
    <message>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>Verileri yeniden yazın ya da Eylemler › Yedekten Geri Yükle ile bir yedeği geri yazın.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>Yazma iptal edildi.</translation>
    </message>
    <message>
        <source>The receiver may now hold incomplete data.</source>
        <translation>Alıcıda artık eksik veriler olabilir.</translation>
    </message>
    <message>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>Yazma tamamlanmadı: Alıcıda eksik veriler olabilir.</translation>
    </message>
    <message>
        <source>Write the data again before the receiver is used.</source>
        <translation>Alıcıyı kullanmadan önce verileri yeniden yazın.</translation>
    </message>
    <message>
        <source>There is no backup in %1.</source>
        <translation>%1 içinde yedek yok.</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Yedekten Geri Yükle</translation>
    </message>
    <message>
        <source>Backup to write to the receiver:</source>
        <translation>Alıcıya yazılacak yedek:</translation>
    </message>
    <message>
        <source>Write the default data (1 channel) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Varsayılan veriler (1 kanal) alıcıya yazılsın mı? Bunlar, alıcının fabrika ayarlarına sıfırlamada döndüğü listenin yerini alır.</translation>
    </message>
    <message>
        <source>Write the default data (%1 channels) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Varsayılan veriler (%1 kanal) alıcıya yazılsın mı? Bunlar, alıcının fabrika ayarlarına sıfırlamada döndüğü listenin yerini alır.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Yaz</translation>
    </message>
    <message>
        <source>Reconnect the receiver, then press OK to write back the backup of %1 taken before the write.</source>
        <translation>Alıcıyı yeniden bağlayın, ardından yazmadan önce alınan %1 tarihli yedeği geri yazmak için Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>Press OK to write back the backup of %1 taken before the write.</source>
        <translation>Yazmadan önce alınan %1 tarihli yedeği geri yazmak için Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>Cancel keeps that backup for Actions › Restore From Backup...</source>
        <translation>İptal, bu yedeği Eylemler › Yedekten Geri Yükle... için saklar.</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <source>Receiver data</source>
        <translation>Alıcı verileri</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>%1 için %2 tarihli kaydedilmemiş değişiklikler kurtarılsın mı?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1?</source>
        <translation>%1 için kaydedilmemiş değişiklikler atılsın mı?</translation>
    </message>
</context>
<context>
    <name>vantor::RenameDialog</name>
    <message>
        <source>Rename Channels</source>
        <translation>Kanalları Yeniden Adlandır</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Bul:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>&amp;Yerine koy:</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (\1 in the replacement)</source>
        <translation>Düzenli i&amp;fade (değiştirmede \1)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Büyük/küçük harf &amp;eşleştir</translation>
    </message>
    <message>
        <source>&amp;Whole name</source>
        <translation>&amp;Tam ad</translation>
    </message>
    <message>
        <source>Remove p&amp;refix:</source>
        <translation>Ön eki kal&amp;dır:</translation>
    </message>
    <message>
        <source>&amp;Add prefix:</source>
        <translation>Ön ek e&amp;kle:</translation>
    </message>
    <message>
        <source>Remove s&amp;uffix:</source>
        <translation>Son eki kaldı&amp;r:</translation>
    </message>
    <message>
        <source>A&amp;dd suffix:</source>
        <translation>Son ek ekl&amp;e:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Koru</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>BÜYÜK</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Baş Harfler Büyük</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>küçük</translation>
    </message>
    <message>
        <source>Ca&amp;se:</source>
        <translation>Harf &amp;durumu:</translation>
    </message>
    <message>
        <source>&amp;Trim and squeeze spaces</source>
        <translation>Boşlukları kırp ve &amp;sıkıştır</translation>
    </message>
    <message>
        <source>The text to find is not a regular expression: %1</source>
        <translation>Aranan metin bir düzenli ifade değil: %1</translation>
    </message>
    <message>
        <source>%1 names stay as they are and are not listed.</source>
        <translation>%1 ad olduğu gibi kalıyor ve listelenmiyor.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 Yeniden Adlandır</translation>
    </message>
</context>
<context>
    <name>vantor::RenamePreviewModel</name>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>cut to %1 characters</source>
        <translation>%1 karaktere kısaltıldı</translation>
    </message>
    <message>
        <source>stored as ?: %1</source>
        <translation>? olarak saklandı: %1</translation>
    </message>
    <message>
        <source>another channel of its transponder has this name</source>
        <translation>transponderindeki başka bir kanal bu ada sahip</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name now</source>
        <translation>Şimdiki ad</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>Sonraki ad</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
</context>
<context>
    <name>vantor::SetFlagsDialog</name>
    <message>
        <source>FAV %1</source>
        <translation>FAV %1</translation>
    </message>
    <message>
        <source>Set Flags</source>
        <translation>Özellikleri Ayarla</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>Dolu: her kanalda olduğu gibi kalır. İşaretli: ayarla. Boş: temizle.</translation>
    </message>
    <message>
        <source>Channel %1 of the TV list</source>
        <translation>TV listesinin %1. kanalı</translation>
    </message>
    <message>
        <source>Channel %1 of the radio list</source>
        <translation>Radyo listesinin %1. kanalı</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>TV listesinin %1 - %2 arası kanalları</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>Radyo listesinin %1 - %2 arası kanalları</translation>
    </message>
    <message>
        <source>%1 shown channels of the TV list, %2 to %3</source>
        <translation>TV listesinin gösterilen %1 kanalı, %2 - %3</translation>
    </message>
    <message>
        <source>%1 shown channels of the radio list, %2 to %3</source>
        <translation>Radyo listesinin gösterilen %1 kanalı, %2 - %3</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <source>Data Version :</source>
        <translation>Veri Sürümü:</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Sistem Ayarları</translation>
    </message>
    <message>
        <source>UHF Channel</source>
        <translation>UHF Kanalı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Current TV CH</source>
        <translation>Geçerli TV Kanalı</translation>
    </message>
    <message>
        <source>Current Radio CH</source>
        <translation>Geçerli Radyo Kanalı</translation>
    </message>
    <message>
        <source>Total Channel</source>
        <translation>Toplam Kanal</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Servis Tipi</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses Düzeyi</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Bekleme</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Ebeveyn Kilidi</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Kurulum Kilidi</translation>
    </message>
    <message>
        <source>TV Group Name</source>
        <translation>TV Grup Adı</translation>
    </message>
    <message>
        <source>Radio Group Name</source>
        <translation>Radyo Grup Adı</translation>
    </message>
    <message>
        <source>Fav%1 Name</source>
        <translation>Fav%1 Adı</translation>
    </message>
</context>
<context>
    <name>vantor::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Komut</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
</context>
<context>
    <name>vantor::SourceListPane</name>
    <message>
        <source>Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)</source>
        <translation>İşaretli kanalları listeye sürükleyin veya &quot;Listeye Kopyala&quot;ya basın (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Close the source list</source>
        <translation>Kaynak listeyi kapat</translation>
    </message>
    <message>
        <source>Copy to &amp;List</source>
        <translation>&amp;Listeye Kopyala</translation>
    </message>
    <message>
        <source>Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)</source>
        <translation>İşaretli kanalları listenin vurgulu satırından sonrasına kopyala (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Copy &amp;Missing</source>
        <translation>&amp;Eksikleri Kopyala</translation>
    </message>
    <message>
        <source>Copy every channel the list does not have to its end</source>
        <translation>Listede olmayan her kanalı listenin sonuna kopyala</translation>
    </message>
    <message>
        <source>Copy Channels</source>
        <translation>Kanalları Kopyala</translation>
    </message>
    <message>
        <source>%1 of the marked channels are in the list already.</source>
        <translation>İşaretli kanallardan %1 tanesi zaten listede.</translation>
    </message>
    <message>
        <source>Copy Again</source>
        <translation>Yeniden Kopyala</translation>
    </message>
    <message>
        <source>Skip Them</source>
        <translation>Atla</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri Al: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>TV %1 · Radio %2 · %3 free</source>
        <translation>TV %1 · Radyo %2 · %3 boş</translation>
    </message>
    <message>
        <source>%1 of %2 transponders</source>
        <translation>%1 / %2 transponder</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Alıcı verileri</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Aç ...</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;Kaydet ...</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>&amp;Farklı Kaydet ...</translation>
    </message>
    <message>
        <source>&amp;Close ...</source>
        <translation>Ka&amp;pat ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Kanal</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Eylemler</translation>
    </message>
    <message>
        <source>&amp;Read From Receiver</source>
        <translation>Alıcıdan &amp;Oku</translation>
    </message>
    <message>
        <source>&amp;Default Data</source>
        <translation>&amp;Varsayılan Veriler</translation>
    </message>
    <message>
        <source>&amp;User Data</source>
        <translation>&amp;Kullanıcı Verileri</translation>
    </message>
    <message>
        <source>&amp;Write To Receiver</source>
        <translation>Alıcıya &amp;Yaz</translation>
    </message>
    <message>
        <source>Restore From &amp;Backup...</source>
        <translation>Yedekten &amp;Geri Yükle...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Apply Or&amp;der From...</source>
        <translation>Sı&amp;ralamayı Şuradan Uygula...</translation>
    </message>
    <message>
        <source>&amp;Import From CSV...</source>
        <translation>&amp;CSV&apos;den İçe Aktar...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>Dosyayla &amp;Karşılaştır...</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>Transponderları İçe &amp;Aktar...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Aç ...</translation>
    </message>
    <message>
        <source>Close ...</source>
        <translation>Kapat ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Kaydet ...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Farklı Kaydet ...</translation>
    </message>
    <message>
        <source>Read Default Data From Reciver</source>
        <translation>Varsayılan Verileri Alıcıdan Oku</translation>
    </message>
    <message>
        <source>Write Default Data To Receiver</source>
        <translation>Varsayılan Verileri Alıcıya Yaz</translation>
    </message>
    <message>
        <source>Read User Data From Receiver</source>
        <translation>Kullanıcı Verilerini Alıcıdan Oku</translation>
    </message>
    <message>
        <source>Write User Data To Reciver</source>
        <translation>Kullanıcı Verilerini Alıcıya Yaz</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Antenna+TP+Channel</source>
        <translation>Anten+TP+Kanal</translation>
    </message>
    <message>
        <source>All Channel Edit</source>
        <translation>Tüm Kanalları Düzenle</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Sistem Ayarları</translation>
    </message>
    <message>
        <source>Backup: </source>
        <translation>Yedek: </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Bul...</translation>
    </message>
    <message>
        <source>&amp;Delete Channels...</source>
        <translation>Kanalları &amp;Sil...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>Yinelenenleri &amp;Bul</translation>
    </message>
    <message>
        <source>&amp;Check Data</source>
        <translation>Verileri &amp;Denetle</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Sonraki Sayfa</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Önceki Sayfa</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDF Olarak &amp;Dışa Aktar...</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels From...</source>
        <translation>Ka&amp;nalları Şuradan Kopyala...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Son Dosyalar</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Son dosya yok</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <source>Antenna Edit</source>
        <translation>Anten Düzenle</translation>
    </message>
    <message>
        <source>Antenna No</source>
        <translation>Anten No</translation>
    </message>
    <message>
        <source>Ant Type</source>
        <translation>Anten Tipi</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>LNB Tpye</source>
        <translation>LNB Tipi</translation>
    </message>
    <message>
        <source>LNB Frequency 1</source>
        <translation>LNB Frekansı 1</translation>
    </message>
    <message>
        <source>LNB Frequency 2</source>
        <translation>LNB Frekansı 2</translation>
    </message>
    <message>
        <source>22KHz Tone</source>
        <translation>22KHz Ton</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Uydu Adını Düzenle</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Uydu adı</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponderı Düzenle</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Transponder belleği dolu!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Fav 1</source>
        <translation>Fav 1</translation>
    </message>
    <message>
        <source>Fav 2</source>
        <translation>Fav 2</translation>
    </message>
    <message>
        <source>Fav 3</source>
        <translation>Fav 3</translation>
    </message>
    <message>
        <source>Fav 4</source>
        <translation>Fav 4</translation>
    </message>
    <message>
        <source>Fav 5</source>
        <translation>Fav 5</translation>
    </message>
    <message>
        <source>Fav 6</source>
        <translation>Fav 6</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>Kanal No</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanal Adı</translation>
    </message>
    <message>
        <source>Program Number</source>
        <translation>Program Numarası</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>Teletekst PID</translation>
    </message>
    <message>
        <source> Antenna ID</source>
        <translation> Anten No</translation>
    </message>
    <message>
        <source> Satelite Name</source>
        <translation> Uydu Adı</translation>
    </message>
    <message>
        <source> Transpoder ID</source>
        <translation> Transponder No</translation>
    </message>
    <message>
        <source> Provider Name</source>
        <translation> Sağlayıcı Adı</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Antenna %1 has no satellite: the receiver cannot tune this channel. Store it anyway?</source>
        <translation>Anten %1 için uydu yok: alıcı bu kanalı ayarlayamaz. Yine de kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>vantor::TForm5</name>
    <message>
        <source>START</source>
        <translation>BAŞLAT</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 / %2 bayt, %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <source>About Vantor</source>
        <translation>Vantor Hakkında</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Sürüm 1.3</translation>
    </message>
    <message>
        <source>For IRD Sattilite Data Editor</source>
        <translation>IRD Uydu Verileri Düzenleyicisi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>vantor::TForm7</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM Portu</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>COM Portunu Seçin</translation>
    </message>
    <message>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>Yazmadan önce alıcının verilerini yedekle</translation>
    </message>
    <message>
        <source>Read the data back after writing and compare</source>
        <translation>Yazdıktan sonra verileri geri oku ve karşılaştır</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Yeni dil bir sonraki başlatmada kullanılır.</translation>
    </message>
    <message>
        <source>COM%1</source>
        <translation>COM%1</translation>
    </message>
</context>
<context>
    <name>vantor::ToolDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
