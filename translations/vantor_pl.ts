<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CheckTexts</name>
    <message>
        <source>video pid</source>
        <translation>PID wideo</translation>
    </message>
    <message>
        <source>audio pid</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>pcr pid</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>teletext pid</source>
        <translation>PID telegazety</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>brak satelity</translation>
    </message>
    <message>
        <source>transponder %1 is free</source>
        <translation>transponder %1 jest wolny</translation>
    </message>
    <message>
        <source>transponder %1 belongs to satellite %2</source>
        <translation>transponder %1 należy do satelity %2</translation>
    </message>
    <message>
        <source>antenna %1 has no satellite</source>
        <translation>antena %1 nie ma satelity</translation>
    </message>
    <message>
        <source>%1 %2 above %3</source>
        <translation>%1 %2 powyżej %3</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>brak nazwy</translation>
    </message>
    <message>
        <source>provider %1 beyond %2</source>
        <translation>dostawca %1 powyżej %2</translation>
    </message>
    <message>
        <source>duplicate of %1 %2</source>
        <translation>duplikat %1 %2</translation>
    </message>
    <message>
        <source>Transponder %1: same frequency and polarity as transponder %2</source>
        <translation>Transponder %1: ta sama częstotliwość i polaryzacja co transponder %2</translation>
    </message>
    <message>
        <source>%1 (fixed)</source>
        <translation>%1 (naprawiono)</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>brak problemów</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>Problemy: %1</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>Problemy: %1</translation>
    </message>
    <message>
        <source>Nothing here has one safe repair.</source>
        <translation>Żaden z tych problemów nie ma bezpiecznej naprawy.</translation>
    </message>
    <message>
        <source>1 problem fixed.</source>
        <translation>Naprawiono 1 problem.</translation>
    </message>
    <message>
        <source>%1 problems fixed.</source>
        <translation>Naprawiono problemy: %1.</translation>
    </message>
</context>
<context>
    <name>ConfirmationTexts</name>
    <message>
        <source>1 channel</source>
        <translation>1 kanał</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 kan.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> i %1 innych</translation>
    </message>
    <message>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>Żaden kanał tej anteny nie korzysta z tego transpondera.</translation>
    </message>
    <message>
        <source>%1 of this antenna go with it.</source>
        <translation>Razem z nim zostaną usunięte: %1 tej anteny.</translation>
    </message>
</context>
<context>
    <name>CopyTexts</name>
    <message>
        <source>copied %1 -&gt; %2 %3</source>
        <translation>skopiowano %1 -&gt; %2 %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: channel list full</source>
        <translation>pominięto %1 %2: lista kanałów pełna</translation>
    </message>
    <message>
        <source>skipped %1 %2: no satellite %3</source>
        <translation>pominięto %1 %2: brak satelity %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: no antenna for %3</source>
        <translation>pominięto %1 %2: brak anteny dla %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: transponder data full</source>
        <translation>pominięto %1 %2: dane transponderów pełne</translation>
    </message>
    <message>
        <source>added transponder %1 %2 %3 on %4</source>
        <translation>dodano transponder %1 %2 %3 na %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponder added</source>
        <translation>%1: skopiowano %2, pominięto %3, dodano transponderów: %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponders added</source>
        <translation>%1: skopiowano %2, pominięto %3, dodano transponderów: %4</translation>
    </message>
    <message>
        <source>%1: nothing to copy</source>
        <translation>%1: nic do skopiowania</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>renamed satellite %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>zmieniono nazwę satelity %1 &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>changed antenna %1: %2</source>
        <translation>zmieniono antenę %1: %2</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>dodano transponder %1: %2</translation>
    </message>
    <message>
        <source>deleted transponder %1</source>
        <translation>usunięto transponder %1</translation>
    </message>
    <message>
        <source>changed transponder %1: %2 -&gt; %3</source>
        <translation>zmieniono transponder %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>deleted %1 %2 &quot;%3&quot;</source>
        <translation>usunięto %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>added %1 %2 &quot;%3&quot;</source>
        <translation>dodano %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>moved %1 %2 -&gt; %3 &quot;%4&quot;</source>
        <translation>przeniesiono %1 %2 -&gt; %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>renamed %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>zmieniono nazwę %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
    <message>
        <source>changed %1 %2 &quot;%3&quot;: %4</source>
        <translation>zmieniono %1 %2 &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>changed setting: %1 %2 -&gt; %3</source>
        <translation>zmieniono ustawienie: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>changed setting: Password %1 -&gt; %2</source>
        <translation>zmieniono ustawienie: Hasło %1 -&gt; %2</translation>
    </message>
    <message>
        <source>changed %1 Fav%2 Name &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>zmieniono nazwę %1 Fav%2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Binary files</source>
        <translation>Pliki binarne</translation>
    </message>
    <message>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>Ten plik został zmieniony. Czy chcesz go zapisać?</translation>
    </message>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Nie znaleziono otwartego pliku: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>Nie można otworzyć pliku %1: dane użytkownika zawierają tylko pliki .bin.</translation>
    </message>
    <message>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>Naciśnij OK, aby zapisać kanały, które się mieszczą, lub Anuluj, aby nic nie zapisywać.</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>Wybierz inny folder lub inną nazwę.</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As.</source>
        <translation>Zapisz go w innym miejscu poleceniem Zapisz jako.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent files.</source>
        <translation>%1 już nie istnieje; zostaje usunięty z ostatnich plików.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Fixed</source>
        <translation>Stała</translation>
    </message>
    <message>
        <source>DiSEqC 1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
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
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> WŁ.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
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
        <translation>Nr programu</translation>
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
        <translation>Blokada</translation>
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
        <translation>Nr</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nazwa satelity</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Typ LNB</translation>
    </message>
    <message>
        <source>LNB Freq 1/2</source>
        <translation>Częst. LNB 1/2</translation>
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
        <translation>Typ anteny</translation>
    </message>
    <message>
        <source> Freq.</source>
        <translation> Częst.</translation>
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
        <translation> ID TP</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nazwa programu</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>Nr kan.</translation>
    </message>
    <message>
        <source>CH No</source>
        <translation>Nr kan.</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Nazwa programu (A/Z)</translation>
    </message>
    <message>
        <source> Ant.</source>
        <translation> Ant.</translation>
    </message>
    <message>
        <source>  Satellite</source>
        <translation>  Satelita</translation>
    </message>
    <message>
        <source>TP Id</source>
        <translation>ID TP</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Częst.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>On Linux a serial port may be used by the members of the group that owns it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>W systemie Linux port szeregowy mogą używać członkowie grupy, do której należy. Dodaj swojego użytkownika do grupy %1 (sudo usermod -aG %2 $USER), a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>„%1” jest poza zakresem: od 0 do %2</translation>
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
        <translation>wiersz %1: tekst po polu w cudzysłowie</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>wiersz %1: pole w cudzysłowie nie jest zamknięte</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>brak wiersza nagłówka</translation>
    </message>
    <message>
        <source>the CSV has no column &quot;%1&quot;</source>
        <translation>plik CSV nie ma kolumny „%1”</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>The serial port %1 is gone: %2</source>
        <translation>Port szeregowy %1 jest już niedostępny: %2</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>Wersja %1 przechowuje maksymalnie %2 kan.; kanały tego dokumentu, które nie zostaną zapisane: %3.</translation>
    </message>
    <message>
        <source>%1 channel in %2 of %3 KiB</source>
        <translation>Kanały: %1 w %2 z %3 KiB</translation>
    </message>
    <message>
        <source>%1 channels in %2 of %3 KiB</source>
        <translation>Kanały: %1 w %2 z %3 KiB</translation>
    </message>
    <message>
        <source>The default data do not fit: the compressed user data take %1 bytes, the receiver has room for %2.</source>
        <translation>Dane domyślne się nie mieszczą: skompresowane dane użytkownika zajmują %1 bajtów, odbiornik ma miejsce na %2.</translation>
    </message>
    <message>
        <source>The document holds %1 channels; delete some of them and write again.</source>
        <translation>Dokument zawiera kanały: %1; usuń część z nich i zapisz ponownie.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many.</source>
        <translation>To o %1 bajtów za dużo.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many: delete about %2 channels.</source>
        <translation>To o %1 bajtów za dużo: usuń około %2 kanałów.</translation>
    </message>
    <message>
        <source>The receiver did not tell its software version; nothing was sent.</source>
        <translation>Odbiornik nie podał wersji oprogramowania; nic nie wysłano.</translation>
    </message>
    <message>
        <source>The receiver&apos;s layout version is unknown; nothing was sent.</source>
        <translation>Wersja układu odbiornika jest nieznana; nic nie wysłano.</translation>
    </message>
    <message>
        <source>The receiver sent no data.</source>
        <translation>Odbiornik nie wysłał danych.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>Nie można utworzyć pliku w %1: %2</translation>
    </message>
    <message>
        <source>Verified: the receiver holds the list as written.</source>
        <translation>Sprawdzono: odbiornik zawiera listę w zapisanej postaci.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data differ from what was written:</source>
        <translation>Dane odbiornika różnią się od zapisanych:</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(i %1 innych)</translation>
    </message>
    <message>
        <source>%1 TV and %2 radio channels, version %3</source>
        <translation>kanały TV: %1, kanały radiowe: %2, wersja %3</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s user data</source>
        <translation>Kopia zapasowa danych użytkownika odbiornika</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s default data</source>
        <translation>Kopia zapasowa danych domyślnych odbiornika</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Zapisywanie…</translation>
    </message>
    <message>
        <source>Reading back to verify…</source>
        <translation>Odczyt kontrolny…</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Channel number full!</source>
        <translation>Pamięć kanałów pełna!</translation>
    </message>
    <message>
        <source>The lists are as they were.</source>
        <translation>Listy pozostały bez zmian.</translation>
    </message>
    <message>
        <source>The channels are as they were.</source>
        <translation>Kanały pozostały bez zmian.</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Pamięć transponderów pełna!</translation>
    </message>
    <message>
        <source>no channel of the TV list matches the reference</source>
        <translation>żaden kanał listy TV nie pasuje do wzorca</translation>
    </message>
    <message>
        <source>no channel of the radio list matches the reference</source>
        <translation>żaden kanał listy radiowej nie pasuje do wzorca</translation>
    </message>
    <message>
        <source>no row of the CSV matches a channel</source>
        <translation>żaden wiersz pliku CSV nie pasuje do kanału</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; this document has %3 already.</source>
        <translation>Wersja %1 przechowuje %2 kanałów; ten dokument ma już %3.</translation>
    </message>
    <message>
        <source>the TV list (1..%1)</source>
        <translation>liście TV (1..%1)</translation>
    </message>
    <message>
        <source>the radio list (1..%1)</source>
        <translation>liście radia (1..%1)</translation>
    </message>
    <message>
        <source>channels %1 are not in %2</source>
        <translation>kanałów %1 nie ma na %2</translation>
    </message>
    <message>
        <source>channel %1 is not in %2</source>
        <translation>kanału %1 nie ma na %2</translation>
    </message>
    <message>
        <source>no channel is chosen</source>
        <translation>nie wybrano żadnego kanału</translation>
    </message>
    <message>
        <source>channels %1 cannot start at %2 in %3</source>
        <translation>kanały %1 nie mogą zaczynać się od %2 na %3</translation>
    </message>
    <message>
        <source>version %1 has no favourite groups 4-6</source>
        <translation>wersja %1 nie ma grup ulubionych 4-6</translation>
    </message>
    <message>
        <source>no satellite is named &apos;%1&apos;</source>
        <translation>żaden satelita nie nazywa się &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no channel to delete</source>
        <translation>brak kanałów do usunięcia</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s TV list (1..%2)</source>
        <translation>kanału %1 nie ma na liście TV źródła (1..%2)</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s radio list (1..%2)</source>
        <translation>kanału %1 nie ma na liście radia źródła (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the TV list (1..%2)</source>
        <translation>pozycja %1 jest poza listą TV (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the radio list (1..%2)</source>
        <translation>pozycja %1 jest poza listą radia (1..%2)</translation>
    </message>
</context>
<context>
    <name>RenameTexts</name>
    <message>
        <source>renamed %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>zmieniono %1 „%2” → „%3”</translation>
    </message>
    <message>
        <source>cut %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>skrócono %1 „%2” → „%3”</translation>
    </message>
    <message>
        <source>%1: %2 renamed, %3 cut</source>
        <translation>%1: zmieniono %2, skrócono %3</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Nie znaleziono otwartego pliku: %1</translation>
    </message>
    <message>
        <source>The file %1 is cut off.</source>
        <translation>Plik %1 jest ucięty.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; a user-data file of its version holds %2 bytes.</source>
        <translation>Zawiera %1 bajtów; plik danych użytkownika tej wersji zawiera %2 bajtów.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source>File %1 Opened.  Size : %2</source>
        <translation>Otwarto plik %1.  Rozmiar: %2</translation>
    </message>
    <message>
        <source>Recovered the unsaved edits of %1</source>
        <translation>Odzyskano niezapisane zmiany pliku %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot create new file : %1</source>
        <translation>Nie można utworzyć nowego pliku: %1</translation>
    </message>
    <message>
        <source>User data Unknown!</source>
        <translation>Nieznane dane użytkownika!</translation>
    </message>
    <message>
        <source>User data 160K CRC error!</source>
        <translation>Dane użytkownika: błąd CRC 160K!</translation>
    </message>
    <message>
        <source>User data param2 CRC error!</source>
        <translation>Dane użytkownika: błąd CRC param2!</translation>
    </message>
    <message>
        <source>User data param1 CRC error!</source>
        <translation>Dane użytkownika: błąd CRC param1!</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>odbiornik</translation>
    </message>
    <message>
        <source>Got data from receiver</source>
        <translation>Odebrano dane z odbiornika</translation>
    </message>
    <message>
        <source>Recovered the unsaved data from the receiver</source>
        <translation>Odzyskano niezapisane dane z odbiornika</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>Żaden dokument nie jest otwarty.</translation>
    </message>
    <message>
        <source>The binary file has been saved  OK</source>
        <translation>Plik binarny został zapisany</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>It holds text, not user data.</source>
        <translation>Zawiera tekst, a nie dane użytkownika.</translation>
    </message>
    <message>
        <source>%1 byte without a known version string.</source>
        <translation>%1 bajt bez znanego ciągu wersji.</translation>
    </message>
    <message>
        <source>%1 bytes without a known version string.</source>
        <translation>%1 bajtów bez znanego ciągu wersji.</translation>
    </message>
    <message>
        <source>%1  user data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  dane użytkownika, wersja %2, %3 kanałów TV i %4 radiowych</translation>
    </message>
    <message>
        <source>%1  default data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  dane domyślne, wersja %2, %3 kanałów TV i %4 radiowych</translation>
    </message>
    <message>
        <source>The file is too long for a recovery file.</source>
        <translation>Plik jest za długi jak na plik odzyskiwania.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>Plik nie jest plikiem odzyskiwania.</translation>
    </message>
    <message>
        <source>The recovery file names no source.</source>
        <translation>Plik odzyskiwania nie podaje źródła.</translation>
    </message>
    <message>
        <source>The recovery file is damaged.</source>
        <translation>Plik odzyskiwania jest uszkodzony.</translation>
    </message>
    <message>
        <source>The recovery file is cut off.</source>
        <translation>Plik odzyskiwania jest ucięty.</translation>
    </message>
    <message>
        <source>The recovery file cannot be read.</source>
        <translation>Nie można odczytać pliku odzyskiwania.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Germam</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Perski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Portuguses</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonezyjski</translation>
    </message>
    <message>
        <source>Chinese(GB)</source>
        <translation>Chiński (GB)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>Język OSD</translation>
    </message>
    <message>
        <source>Audio 1st Language</source>
        <translation>1. język dźwięku</translation>
    </message>
    <message>
        <source>Audio 2st Language</source>
        <translation>2. język dźwięku</translation>
    </message>
    <message>
        <source>Audio 3st Language</source>
        <translation>3. język dźwięku</translation>
    </message>
    <message>
        <source>Audio 4st Language</source>
        <translation>4. język dźwięku</translation>
    </message>
    <message>
        <source>OSD Color</source>
        <translation>Kolor OSD</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noc</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ocean</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wino</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Trawa</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Zasilanie LNB</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Format obrazu</translation>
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
        <translation>Wyjście wideo</translation>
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
        <translation>System TV</translation>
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
        <translation>Kanał startowy</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>UHF Standard</source>
        <translation>Standard UHF</translation>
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
        <translation>Rodzaj usługi</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Blokada rodzicielska</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Blokada instalacji</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Delete %1 Channel</source>
        <translation>Usunięcie kanałów (%1)</translation>
    </message>
    <message>
        <source>Delete %1 Channels</source>
        <translation>Usunięcie kanałów (%1)</translation>
    </message>
    <message>
        <source>Copy %1 Channel</source>
        <translation>Kopiowanie kanałów (%1)</translation>
    </message>
    <message>
        <source>Copy %1 Channels</source>
        <translation>Kopiowanie kanałów (%1)</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channel</source>
        <translation>Ustawienie oznaczeń kanałów (%1)</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channels</source>
        <translation>Ustawienie oznaczeń kanałów (%1)</translation>
    </message>
    <message>
        <source>Sort By Name (A-Z)</source>
        <translation>Sortowanie według nazwy (A-Z)</translation>
    </message>
    <message>
        <source>Sort By Name (Z-A)</source>
        <translation>Sortowanie według nazwy (Z-A)</translation>
    </message>
    <message>
        <source>Sort By Lock</source>
        <translation>Sortowanie według blokady</translation>
    </message>
    <message>
        <source>Sort By Antenna</source>
        <translation>Sortowanie według anteny</translation>
    </message>
    <message>
        <source>Sort By Transponder</source>
        <translation>Sortowanie według transpondera</translation>
    </message>
    <message>
        <source>Sort By Fav%1</source>
        <translation>Sortowanie według Fav%1</translation>
    </message>
    <message>
        <source>Change Fav%1 Name</source>
        <translation>Zmiana nazwy Fav%1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Zmiana: %1</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Usunięcie kanału</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Przeniesienie kanału</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usunięcie transpondera</translation>
    </message>
    <message>
        <source>Move %1 Channels</source>
        <translation>Przeniesienie kanałów (%1)</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Edycja kanału</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edycja transpondera</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Edycja anteny</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Edycja nazwy satelity</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodanie kanału</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodanie transpondera</translation>
    </message>
    <message>
        <source>Fix Data</source>
        <translation>Poprawienie danych</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosowanie kolejności</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Import z CSV</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Import transponderów</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message>
        <source>Rename %1 Channel</source>
        <translation>Zmień nazwę %1 kanału</translation>
    </message>
    <message>
        <source>Rename %1 Channels</source>
        <translation>Zmień nazwy kanałów: %1</translation>
    </message>
</context>
<context>
    <name>ToolTexts</name>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 deleted</source>
        <translation>%1: dopasowano %2 (%3 według programu, %4 według nazwy), usunięto %5</translation>
    </message>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 not in the reference</source>
        <translation>%1: dopasowano %2 (%3 według programu, %4 według nazwy), poza wzorcem: %5</translation>
    </message>
    <message>
        <source>%1 channel record changed</source>
        <translation>Zmienione rekordy kanałów: %1</translation>
    </message>
    <message>
        <source>%1 channel records changed</source>
        <translation>Zmienione rekordy kanałów: %1</translation>
    </message>
    <message>
        <source>row %1: no channel &quot;%2&quot;%3</source>
        <translation>wiersz %1: brak kanału &quot;%2&quot;%3</translation>
    </message>
    <message>
        <source>row %1: invalid %2 &quot;%3&quot;</source>
        <translation>wiersz %1: nieprawidłowe %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>favourite groups 4-6 ignored: version %1 has none</source>
        <translation>pominięto grupy ulubionych 4-6: wersja %1 ich nie ma</translation>
    </message>
    <message>
        <source>Transponders: %1 added, %2 updated</source>
        <translation>Transpondery: dodano %1, zaktualizowano %2</translation>
    </message>
    <message>
        <source>No transponder added or updated.</source>
        <translation>Nie dodano ani nie zaktualizowano żadnego transpondera.</translation>
    </message>
    <message>
        <source>line %1: skipped: %2</source>
        <translation>wiersz %1: pominięto: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>brak %1</translation>
    </message>
    <message>
        <source>invalid %1 &quot;%2&quot;</source>
        <translation>nieprawidłowe %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>frequency %1 MHz is above 65535</source>
        <translation>częstotliwość %1 MHz przekracza 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is above 65535</source>
        <translation>szybkość symboli %1 kS/s przekracza 65535</translation>
    </message>
    <message>
        <source>updated transponder %1: %2 symbol rate %3 -&gt; %4</source>
        <translation>zaktualizowano transponder %1: %2 szybkość symboli %3 -&gt; %4</translation>
    </message>
    <message>
        <source>differs transponder %1: %2 symbol rate %3 -&gt; %4 (not changed without --update-sr)</source>
        <translation>transponder %1 różni się: %2 szybkość symboli %3 -&gt; %4 (bez --update-sr bez zmian)</translation>
    </message>
    <message>
        <source>line %1: not added: %2 (Transponder data full!)</source>
        <translation>wiersz %1: nie dodano: %2 (Pamięć transponderów pełna!)</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>dodano transponder %1: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cannot be stored in a channel name, kept as &quot;?&quot;</source>
        <translation>wiersz %1: &quot;%2&quot; nie może być zapisane w nazwie kanału, zachowano jako &quot;?&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cut to &quot;%3&quot;</source>
        <translation>wiersz %1: &quot;%2&quot; skrócono do &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Read default from receiver</source>
        <translation>Odczyt danych domyślnych z odbiornika</translation>
    </message>
    <message>
        <source>Read user data from receiver</source>
        <translation>Odczyt danych użytkownika z odbiornika</translation>
    </message>
    <message>
        <source>Write default to receiver</source>
        <translation>Zapis danych domyślnych w odbiorniku</translation>
    </message>
    <message>
        <source>Write user data to receiver</source>
        <translation>Zapis danych użytkownika w odbiorniku</translation>
    </message>
    <message>
        <source>Read software version from receiver</source>
        <translation>Odczyt wersji oprogramowania z odbiornika</translation>
    </message>
    <message>
        <source>Commnunication time out!</source>
        <translation>Przekroczono czas komunikacji!</translation>
    </message>
    <message>
        <source>Data write OK</source>
        <translation>Dane zapisane pomyślnie</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced no data.</source>
        <translation>Dane z odbiornika bezużyteczne: odbiornik nie zapowiedział danych.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced %1 bytes, at most %2 fit.</source>
        <translation>Dane z odbiornika bezużyteczne: odbiornik zapowiedział %1 bajtów, mieści się najwyżej %2.</translation>
    </message>
    <message>
        <source>Data from receiver incomplete: %1 of %2 bytes received.</source>
        <translation>Dane z odbiornika niekompletne: odebrano %1 z %2 bajtów.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: more than %1 bytes sent.</source>
        <translation>Dane z odbiornika bezużyteczne: wysłano więcej niż %1 bajtów.</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przenieś w &amp;górę</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Przenieś w dó&amp;ł</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>Przenieś na &amp;początek</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>Przenieś na &amp;koniec</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Prawy przycisk myszy: menu edycji, dwukrotne kliknięcie: edycja kanału</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Total TV :</source>
        <translation>Razem TV:</translation>
    </message>
    <message>
        <source>Total Radio :</source>
        <translation>Razem radio:</translation>
    </message>
    <message>
        <source>All Channel :</source>
        <translation>Wszystkie kanały:</translation>
    </message>
    <message>
        <source>&amp;Edit This Channel</source>
        <translation>&amp;Edytuj ten kanał</translation>
    </message>
    <message>
        <source>&amp;Add a New Channel</source>
        <translation>&amp;Dodaj nowy kanał</translation>
    </message>
    <message>
        <source>&amp;Delete This Channel</source>
        <translation>&amp;Usuń ten kanał</translation>
    </message>
    <message>
        <source>Move &amp;Mark</source>
        <translation>&amp;Zaznacz do przeniesienia</translation>
    </message>
    <message>
        <source>Move &amp;Cancel</source>
        <translation>&amp;Anuluj przenoszenie</translation>
    </message>
    <message>
        <source>Move &amp;Here</source>
        <translation>Przenieś &amp;tutaj</translation>
    </message>
    <message>
        <source>Move To &amp;Number...</source>
        <translation>Przenieś na &amp;numer...</translation>
    </message>
    <message>
        <source>Set F&amp;lags...</source>
        <translation>Ustaw &amp;oznaczenia...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortuj</translation>
    </message>
    <message>
        <source>By Program Name(A-Z)</source>
        <translation>Według nazwy programu (A-Z)</translation>
    </message>
    <message>
        <source>By Program Name(Z-A)</source>
        <translation>Według nazwy programu (Z-A)</translation>
    </message>
    <message>
        <source>By Fav1</source>
        <translation>Według Fav1</translation>
    </message>
    <message>
        <source>By Fav2</source>
        <translation>Według Fav2</translation>
    </message>
    <message>
        <source>By Fav3</source>
        <translation>Według Fav3</translation>
    </message>
    <message>
        <source>By Fav4</source>
        <translation>Według Fav4</translation>
    </message>
    <message>
        <source>By Fav5</source>
        <translation>Według Fav5</translation>
    </message>
    <message>
        <source>By Fav6</source>
        <translation>Według Fav6</translation>
    </message>
    <message>
        <source>By Ant</source>
        <translation>Według anteny</translation>
    </message>
    <message>
        <source>By Tp</source>
        <translation>Według transpondera</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>Według blokady</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>Ko&amp;lumny</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>&amp;Delete Those Channel</source>
        <translation>&amp;Usuń te kanały</translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Usunąć ten kanał?</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>od 1 do %1</translation>
    </message>
    <message>
        <source>Move to channel number (%1):</source>
        <translation>Przenieś na numer kanału (%1):</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>„%1” nie jest numerem kanału z zakresu %2.</translation>
    </message>
    <message>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>Posortowano według nazwy. Nazwy stacji radiowych są zapisywane wielkimi literami.</translation>
    </message>
    <message>
        <source>Program Name(Z/A)</source>
        <translation>Nazwa programu (Z/A)</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Nazwa programu (A/Z)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>Nazwa lub numer kanału; Enter lub F3: następny, Shift+F3: poprzedni, Esc: zamknij</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Znajdź poprzedni</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Clear the filter to move or sort channels</source>
        <translation>Wyczyść filtr, aby przenosić lub sortować kanały</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>Pokazano kanałów: %1 z %2</translation>
    </message>
    <message>
        <source>Clear the filter (Esc) to move channels.</source>
        <translation>Wyczyść filtr (Esc), aby przenosić kanały.</translation>
    </message>
    <message>
        <source>Nothing to change: every box is as the marked channels are.</source>
        <translation>Nic do zmiany: każde pole jest takie jak zaznaczone kanały.</translation>
    </message>
    <message>
        <source>&amp;Rename Channels...</source>
        <translation>Zmień nazwy kanałów...</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>Prawy przycisk myszy: menu edycji, dwukrotne kliknięcie: edycja anteny</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>Prawy przycisk myszy: menu edycji, dwukrotne kliknięcie: edycja transpondera</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Prawy przycisk myszy: menu edycji, dwukrotne kliknięcie: edycja kanału</translation>
    </message>
    <message>
        <source> Antenna </source>
        <translation> Antena </translation>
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
        <translation>Radio</translation>
    </message>
    <message>
        <source>Edit Antenna Data</source>
        <translation>Edytuj dane anteny</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Edycja nazwy satelity</translation>
    </message>
    <message>
        <source>Add a new transponder</source>
        <translation>Dodaj nowy transponder</translation>
    </message>
    <message>
        <source>Edit this transponder</source>
        <translation>Edytuj ten transponder</translation>
    </message>
    <message>
        <source>Detete this transponder</source>
        <translation>Usuń ten transponder</translation>
    </message>
    <message>
        <source>Add a new channel</source>
        <translation>Dodaj nowy kanał</translation>
    </message>
    <message>
        <source>Edit This Channel</source>
        <translation>Edytuj ten kanał</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Dodaj nowy kanał</translation>
    </message>
    <message>
        <source>Delete This Channel</source>
        <translation>Usuń ten kanał</translation>
    </message>
    <message>
        <source>Transponder [ %1 ] </source>
        <translation>Transponder [ %1 ] </translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Usunąć ten kanał?</translation>
    </message>
    <message>
        <source>Confirm to delete this transponder</source>
        <translation>Usunąć ten transponder?</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelFilterBar</name>
    <message>
        <source>Filter: name or number</source>
        <translation>Filtr: nazwa lub numer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Shows only the channels whose name contains this text, or the channel of this number; Esc clears the filter</source>
        <translation>Pokazuje tylko kanały, których nazwa zawiera ten tekst, lub kanał o tym numerze; Esc czyści filtr</translation>
    </message>
    <message>
        <source>Only the channels of this satellite</source>
        <translation>Tylko kanały tego satelity</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Wszystkie satelity</translation>
    </message>
    <message>
        <source>Free or scrambled</source>
        <translation>Otwarte lub kod.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Otwarte</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowane</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <source>Only the locked channels</source>
        <translation>Tylko zablokowane kanały</translation>
    </message>
    <message>
        <source>Only the channels of a favourite group, or of none</source>
        <translation>Tylko kanały grupy ulubionych lub żadnej</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Show every channel (Esc)</source>
        <translation>Pokaż wszystkie kanały (Esc)</translation>
    </message>
    <message>
        <source>Any group</source>
        <translation>Dowolna grupa</translation>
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
        <translation>Bez grupy</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelListPrint</name>
    <message>
        <source>TV channels</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Kanały radiowe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Grupy ulubionych</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Szybkość symbolowa</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Dane odbiornika</translation>
    </message>
    <message>
        <source>The list has no channels to print.</source>
        <translation>Lista nie zawiera kanałów do wydrukowania.</translation>
    </message>
    <message>
        <source>Print the %1 marked channels or all %2 channels of the list?</source>
        <translation>Wydrukować zaznaczone kanały (%1) czy wszystkie kanały listy (%2)?</translation>
    </message>
    <message>
        <source>Marked Channels</source>
        <translation>Zaznaczone kanały</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Wszystkie kanały</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>Pliki PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>Zapisano kanały (%1) do %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>channels printed of the list&apos;s</comment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Preparing the pages of the list...</source>
        <translation>Przygotowywanie stron listy...</translation>
    </message>
    <message>
        <source>Export the %1 marked channels or all of them?</source>
        <translation>Wyeksportować zaznaczone kanały (%1) czy wszystkie?</translation>
    </message>
    <message>
        <source>Export PDF cancelled: no file written.</source>
        <translation>Eksport PDF anulowany: nie zapisano pliku.</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <source>Check Data</source>
        <translation>Sprawdź dane</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Popraw</translation>
    </message>
    <message>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>Skraca PID-y powyżej 8191 do 13 bitów i czyści numery dostawców, których nie ma w dokumencie</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>„%1” nie ma na liście.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Porównaj z plikiem</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>Wszystkie zmiany</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięte</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Przeniesione</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Ze zmienioną nazwą</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Zmienione</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondery</translation>
    </message>
    <message>
        <source>Satellites and antennas</source>
        <translation>Satelity i anteny</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Porównanie z %1</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Brak różnic.</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 różnica</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>Różnice: %1</translation>
    </message>
    <message>
        <source>%1 of %2 differences</source>
        <translation>Różnice: %1 z %2</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <source>Delete Channels</source>
        <translation>Usuń kanały</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Channels that go</source>
        <translation>Kanały do usunięcia</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>On satellite</source>
        <translation>Na satelicie</translation>
    </message>
    <message>
        <source>Without a name</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Duplicates (later copies)</source>
        <translation>Duplikaty (późniejsze kopie)</translation>
    </message>
    <message>
        <source>No channel would go.</source>
        <translation>Żaden kanał nie zostałby usunięty.</translation>
    </message>
    <message>
        <source>1 channel would go:</source>
        <translation>Zostałby usunięty 1 kanał:</translation>
    </message>
    <message>
        <source>%1 channels would go:</source>
        <translation>Kanały, które zostałyby usunięte (%1):</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 innych</translation>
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
        <translation>Znajdź duplikaty</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nazwa programu</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Częst.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Program No</source>
        <translation>Nr programu</translation>
    </message>
    <message>
        <source>Delete Later Copies</source>
        <translation>Usuń późniejsze kopie</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>Brak duplikatów.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 grupa</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>grupy: %1</translation>
    </message>
    <message>
        <source>1 later copy</source>
        <translation>1 późniejsza kopia</translation>
    </message>
    <message>
        <source>%1 later copies</source>
        <translation>późniejsze kopie: %1</translation>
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
        <translation>Pliki CSV</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Dane użytkownika</translation>
    </message>
    <message>
        <source>Channel lists</source>
        <translation>Listy kanałów</translation>
    </message>
    <message>
        <source>Satellite lists</source>
        <translation>Listy satelitów</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Zastosuj kolejność z</translation>
    </message>
    <message>
        <source>Channels that are not in the reference:</source>
        <translation>Kanały, których nie ma we wzorcu:</translation>
    </message>
    <message>
        <source>Keep them after the matched channels</source>
        <translation>Zachowaj je za dopasowanymi kanałami</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Usuń je</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Import z CSV</translation>
    </message>
    <message>
        <source>The rows of the CSV name channels of:</source>
        <translation>Wiersze pliku CSV wskazują kanały z listy:</translation>
    </message>
    <message>
        <source>The TV list</source>
        <translation>Lista TV</translation>
    </message>
    <message>
        <source>The radio list</source>
        <translation>Lista radiowa</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> i %1 innych</translation>
    </message>
    <message>
        <source>TV deleted: %1</source>
        <translation>Usunięte TV: %1</translation>
    </message>
    <message>
        <source>TV not in the reference: %1</source>
        <translation>TV spoza wzorca: %1</translation>
    </message>
    <message>
        <source>Radio deleted: %1</source>
        <translation>Usunięte radio: %1</translation>
    </message>
    <message>
        <source>Radio not in the reference: %1</source>
        <translation>Radio spoza wzorca: %1</translation>
    </message>
    <message>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>Wiersze wzorca TV bez pasującego kanału: %1</translation>
    </message>
    <message>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>Wiersze wzorca radiowego bez pasującego kanału: %1</translation>
    </message>
    <message>
        <source>The current antenna has no satellite.</source>
        <translation>Bieżąca antena nie ma satelity.</translation>
    </message>
    <message>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>Wybierz na pierwszej stronie antenę z satelitą.</translation>
    </message>
    <message>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>Plik nie zawiera &lt;sat&gt;.</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Import transponderów</translation>
    </message>
    <message>
        <source>Transponders for satellite %1 from:</source>
        <translation>Transpondery dla satelity %1 z:</translation>
    </message>
    <message>
        <source>Update symbol rates</source>
        <translation>Aktualizuj szybkości symbolowe</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Stopped: the serial port went away.</source>
        <translation>Zatrzymano: port szeregowy jest niedostępny.</translation>
    </message>
    <message>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>Transmisję zatrzymano; dokument pozostał bez zmian.</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>odbiornik</translation>
    </message>
    <message>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>Naciśnij OK, aby zapisać kanały, które się mieszczą, lub Anuluj, aby nic nie zapisywać.</translation>
    </message>
    <message>
        <source>Nothing was sent to the receiver.</source>
        <translation>Do odbiornika nic nie wysłano.</translation>
    </message>
    <message>
        <source>The list has 1 problem that can make the receiver show or tune channels wrongly:</source>
        <translation>Lista ma 1 problem, przez który odbiornik może błędnie wyświetlać lub dostrajać kanały:</translation>
    </message>
    <message>
        <source>The list has %1 problems that can make the receiver show or tune channels wrongly:</source>
        <translation>Problemy na liście, przez które odbiornik może błędnie wyświetlać lub dostrajać kanały (%1):</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i %1 innych</translation>
    </message>
    <message>
        <source>Check Data...</source>
        <translation>Sprawdź dane...</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>Nie można utworzyć kopii zapasowej danych odbiornika.</translation>
    </message>
    <message>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>Naciśnij OK, aby zapisać bez kopii zapasowej, lub Anuluj, aby nic nie zapisywać.</translation>
    </message>
    <message>
        <source>Written to the receiver: %1</source>
        <translation>Zapisano w odbiorniku: %1</translation>
    </message>
    <message>
        <source>; %1 channels left out</source>
        <translation>; pominięte kanały: %1</translation>
    </message>
    <message>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>Odczyt kontrolny anulowano; zapisane dane nie zostały sprawdzone.</translation>
    </message>
    <message>
        <source>The written data could not be read back: %1</source>
        <translation>Nie można odczytać z powrotem zapisanych danych: %1</translation>
    </message>
    <message>
        <source>Kept in the backup folder:
written: %1
read back: %2
</source>
        <translation>Zachowano w folderze kopii zapasowych:
zapisane: %1
odczytane: %2
</translation>
    </message>
    <message>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>Nie można zachować zapisanych i odczytanych danych w %1.
</translation>
    </message>
    <message>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>Zapisz dane ponownie albo zapisz kopię zapasową poleceniem Akcje › Przywróć z kopii zapasowej.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>Zapis anulowano.</translation>
    </message>
    <message>
        <source>The receiver may now hold incomplete data.</source>
        <translation>Odbiornik może teraz zawierać niekompletne dane.</translation>
    </message>
    <message>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>Zapis nie został ukończony: odbiornik może zawierać niekompletne dane.</translation>
    </message>
    <message>
        <source>Write the data again before the receiver is used.</source>
        <translation>Zapisz dane ponownie, zanim odbiornik zostanie użyty.</translation>
    </message>
    <message>
        <source>There is no backup in %1.</source>
        <translation>W %1 nie ma kopii zapasowej.</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Przywróć z kopii zapasowej</translation>
    </message>
    <message>
        <source>Backup to write to the receiver:</source>
        <translation>Kopia zapasowa do zapisania w odbiorniku:</translation>
    </message>
    <message>
        <source>Write the default data (1 channel) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Zapisać dane domyślne (1 kanał) w odbiorniku? Zastąpią listę, do której odbiornik wraca po przywróceniu ustawień fabrycznych.</translation>
    </message>
    <message>
        <source>Write the default data (%1 channels) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Zapisać dane domyślne (kanały: %1) w odbiorniku? Zastąpią listę, do której odbiornik wraca po przywróceniu ustawień fabrycznych.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Reconnect the receiver, then press OK to write back the backup of %1 taken before the write.</source>
        <translation>Podłącz ponownie odbiornik, a następnie naciśnij OK, aby zapisać kopię zapasową z %1 wykonaną przed zapisem.</translation>
    </message>
    <message>
        <source>Press OK to write back the backup of %1 taken before the write.</source>
        <translation>Naciśnij OK, aby zapisać kopię zapasową z %1 wykonaną przed zapisem.</translation>
    </message>
    <message>
        <source>Cancel keeps that backup for Actions › Restore From Backup...</source>
        <translation>Anuluj zachowuje tę kopię dla polecenia Akcje › Przywróć z kopii zapasowej...</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <source>Receiver data</source>
        <translation>Dane odbiornika</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Odzyskać niezapisane zmiany w %1 z %2?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1?</source>
        <translation>Odrzucić niezapisane zmiany w %1?</translation>
    </message>
</context>
<context>
    <name>vantor::RenameDialog</name>
    <message>
        <source>Rename Channels</source>
        <translation>Zmień nazwy kanałów</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Za&amp;mień na:</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (\1 in the replacement)</source>
        <translation>Wyrażenie &amp;regularne (\1 w zamianie)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Uwzględniaj wielkość &amp;liter</translation>
    </message>
    <message>
        <source>&amp;Whole name</source>
        <translation>Cała &amp;nazwa</translation>
    </message>
    <message>
        <source>Remove p&amp;refix:</source>
        <translation>Usuń &amp;prefiks:</translation>
    </message>
    <message>
        <source>&amp;Add prefix:</source>
        <translation>Dod&amp;aj prefiks:</translation>
    </message>
    <message>
        <source>Remove s&amp;uffix:</source>
        <translation>Usuń &amp;sufiks:</translation>
    </message>
    <message>
        <source>A&amp;dd suffix:</source>
        <translation>Dodaj s&amp;ufiks:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bez zmian</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>WIELKIE</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Jak W Tytule</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>małe</translation>
    </message>
    <message>
        <source>Ca&amp;se:</source>
        <translation>Wiel&amp;kość liter:</translation>
    </message>
    <message>
        <source>&amp;Trim and squeeze spaces</source>
        <translation>Przy&amp;tnij i scal spacje</translation>
    </message>
    <message>
        <source>The text to find is not a regular expression: %1</source>
        <translation>Szukany tekst nie jest wyrażeniem regularnym: %1</translation>
    </message>
    <message>
        <source>%1 names stay as they are and are not listed.</source>
        <translation>%1 nazw pozostaje bez zmian i nie jest wymienionych.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Zmień %1</translation>
    </message>
</context>
<context>
    <name>vantor::RenamePreviewModel</name>
    <message>
        <source>empty</source>
        <translation>pusta</translation>
    </message>
    <message>
        <source>cut to %1 characters</source>
        <translation>skrócona do %1 znaków</translation>
    </message>
    <message>
        <source>stored as ?: %1</source>
        <translation>zapisana jako ?: %1</translation>
    </message>
    <message>
        <source>another channel of its transponder has this name</source>
        <translation>inny kanał jego transpondera ma tę nazwę</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name now</source>
        <translation>Nazwa teraz</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>Nazwa potem</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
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
        <translation>Ustaw oznaczenia</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>Wypełnione: bez zmian na każdym kanale. Zaznaczone: ustaw. Puste: wyczyść.</translation>
    </message>
    <message>
        <source>Channel %1 of the TV list</source>
        <translation>Kanał %1 listy TV</translation>
    </message>
    <message>
        <source>Channel %1 of the radio list</source>
        <translation>Kanał %1 listy radiowej</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>Kanały od %1 do %2 listy TV</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>Kanały od %1 do %2 listy radiowej</translation>
    </message>
    <message>
        <source>%1 shown channels of the TV list, %2 to %3</source>
        <translation>Pokazane kanały listy TV (%1), od %2 do %3</translation>
    </message>
    <message>
        <source>%1 shown channels of the radio list, %2 to %3</source>
        <translation>Pokazane kanały listy radiowej (%1), od %2 do %3</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <source>Data Version :</source>
        <translation>Wersja danych:</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Ustawienia systemu</translation>
    </message>
    <message>
        <source>UHF Channel</source>
        <translation>Kanał UHF</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Current TV CH</source>
        <translation>Bieżący kanał TV</translation>
    </message>
    <message>
        <source>Current Radio CH</source>
        <translation>Bieżący kanał radiowy</translation>
    </message>
    <message>
        <source>Total Channel</source>
        <translation>Liczba kanałów</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Rodzaj usługi</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Blokada rodzicielska</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Blokada instalacji</translation>
    </message>
    <message>
        <source>TV Group Name</source>
        <translation>Nazwa grupy TV</translation>
    </message>
    <message>
        <source>Radio Group Name</source>
        <translation>Nazwa grupy radiowej</translation>
    </message>
    <message>
        <source>Fav%1 Name</source>
        <translation>Nazwa Fav%1</translation>
    </message>
</context>
<context>
    <name>vantor::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
</context>
<context>
    <name>vantor::SourceListPane</name>
    <message>
        <source>Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)</source>
        <translation>Przeciągnij zaznaczone kanały na listę lub naciśnij „Kopiuj do listy” (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Close the source list</source>
        <translation>Zamknij listę źródłową</translation>
    </message>
    <message>
        <source>Copy to &amp;List</source>
        <translation>Kopiuj do &amp;listy</translation>
    </message>
    <message>
        <source>Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)</source>
        <translation>Kopiuj zaznaczone kanały za wyróżniony wiersz listy (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Copy &amp;Missing</source>
        <translation>Kopiuj &amp;brakujące</translation>
    </message>
    <message>
        <source>Copy every channel the list does not have to its end</source>
        <translation>Kopiuj na koniec listy każdy kanał, którego w niej brak</translation>
    </message>
    <message>
        <source>Copy Channels</source>
        <translation>Kopiowanie kanałów</translation>
    </message>
    <message>
        <source>%1 of the marked channels are in the list already.</source>
        <translation>%1 z zaznaczonych kanałów jest już na liście.</translation>
    </message>
    <message>
        <source>Copy Again</source>
        <translation>Kopiuj ponownie</translation>
    </message>
    <message>
        <source>Skip Them</source>
        <translation>Pomiń je</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>TV %1 · Radio %2 · %3 free</source>
        <translation>TV %1 · Radio %2 · wolne: %3</translation>
    </message>
    <message>
        <source>%1 of %2 transponders</source>
        <translation>Transpondery: %1 z %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Dane odbiornika</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Otwórz ...</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;Zapisz ...</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Zapisz &amp;jako ...</translation>
    </message>
    <message>
        <source>&amp;Close ...</source>
        <translation>Za&amp;mknij ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Kanał</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Akcje</translation>
    </message>
    <message>
        <source>&amp;Read From Receiver</source>
        <translation>&amp;Odczytaj z odbiornika</translation>
    </message>
    <message>
        <source>&amp;Default Data</source>
        <translation>Dane &amp;domyślne</translation>
    </message>
    <message>
        <source>&amp;User Data</source>
        <translation>Dane &amp;użytkownika</translation>
    </message>
    <message>
        <source>&amp;Write To Receiver</source>
        <translation>&amp;Zapisz w odbiorniku</translation>
    </message>
    <message>
        <source>Restore From &amp;Backup...</source>
        <translation>Przywróć z &amp;kopii zapasowej...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Apply Or&amp;der From...</source>
        <translation>Zastosuj kolej&amp;ność z...</translation>
    </message>
    <message>
        <source>&amp;Import From CSV...</source>
        <translation>&amp;Importuj z CSV...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>&amp;Porównaj z plikiem...</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>&amp;Importuj transpondery...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Otwórz ...</translation>
    </message>
    <message>
        <source>Close ...</source>
        <translation>Zamknij ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Zapisz ...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Zapisz jako ...</translation>
    </message>
    <message>
        <source>Read Default Data From Reciver</source>
        <translation>Odczytaj dane domyślne z odbiornika</translation>
    </message>
    <message>
        <source>Write Default Data To Receiver</source>
        <translation>Zapisz dane domyślne w odbiorniku</translation>
    </message>
    <message>
        <source>Read User Data From Receiver</source>
        <translation>Odczytaj dane użytkownika z odbiornika</translation>
    </message>
    <message>
        <source>Write User Data To Reciver</source>
        <translation>Zapisz dane użytkownika w odbiorniku</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Antenna+TP+Channel</source>
        <translation>Antena+TP+Kanał</translation>
    </message>
    <message>
        <source>All Channel Edit</source>
        <translation>Edycja wszystkich kanałów</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Ustawienia systemu</translation>
    </message>
    <message>
        <source>Backup: </source>
        <translation>Kopia zapasowa: </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>&amp;Delete Channels...</source>
        <translation>&amp;Usuń kanały...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>Znajdź &amp;duplikaty</translation>
    </message>
    <message>
        <source>&amp;Check Data</source>
        <translation>&amp;Sprawdź dane</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Eksportuj do &amp;PDF...</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels From...</source>
        <translation>Kopi&amp;uj kanały z...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Ostatnie p&amp;liki</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnich plików</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <source>Antenna Edit</source>
        <translation>Edycja anteny</translation>
    </message>
    <message>
        <source>Antenna No</source>
        <translation>Nr anteny</translation>
    </message>
    <message>
        <source>Ant Type</source>
        <translation>Typ anteny</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>LNB Tpye</source>
        <translation>Typ LNB</translation>
    </message>
    <message>
        <source>LNB Frequency 1</source>
        <translation>Częstotliwość LNB 1</translation>
    </message>
    <message>
        <source>LNB Frequency 2</source>
        <translation>Częstotliwość LNB 2</translation>
    </message>
    <message>
        <source>22KHz Tone</source>
        <translation>Ton 22KHz</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Edycja nazwy satelity</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nazwa satelity</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <source>Edit Transponder</source>
        <translation>Edycja transpondera</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Szybkość symbolowa</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodanie transpondera</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Pamięć transponderów pełna!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <source>Edit Channel</source>
        <translation>Edycja kanału</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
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
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nazwa kanału</translation>
    </message>
    <message>
        <source>Program Number</source>
        <translation>Numer programu</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID wideo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>PID telegazety</translation>
    </message>
    <message>
        <source> Antenna ID</source>
        <translation> ID anteny</translation>
    </message>
    <message>
        <source> Satelite Name</source>
        <translation> Nazwa satelity</translation>
    </message>
    <message>
        <source> Transpoder ID</source>
        <translation> ID transpondera</translation>
    </message>
    <message>
        <source> Provider Name</source>
        <translation> Nazwa dostawcy</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodanie kanału</translation>
    </message>
    <message>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Antenna %1 has no satellite: the receiver cannot tune this channel. Store it anyway?</source>
        <translation>Antena %1 nie ma satelity: odbiornik nie dostroi tego kanału. Zapisać mimo to?</translation>
    </message>
</context>
<context>
    <name>vantor::TForm5</name>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 bodów</translation>
    </message>
    <message>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 z %2 bajtów, %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <source>About Vantor</source>
        <translation>O programie Vantor</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Wersja 1.3</translation>
    </message>
    <message>
        <source>For IRD Sattilite Data Editor</source>
        <translation>Edytor danych satelitarnych IRD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantor::TForm7</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Wybierz port COM</translation>
    </message>
    <message>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>Przed zapisem utwórz kopię zapasową danych odbiornika</translation>
    </message>
    <message>
        <source>Read the data back after writing and compare</source>
        <translation>Po zapisie odczytaj dane i porównaj</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Nowy język zostanie użyty od następnego uruchomienia.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
