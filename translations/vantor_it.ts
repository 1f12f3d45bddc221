<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CheckTexts</name>
    <message>
        <source>video pid</source>
        <translation>PID video</translation>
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
        <translation>PID televideo</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>nessun satellite</translation>
    </message>
    <message>
        <source>transponder %1 is free</source>
        <translation>il transponder %1 è libero</translation>
    </message>
    <message>
        <source>transponder %1 belongs to satellite %2</source>
        <translation>il transponder %1 appartiene al satellite %2</translation>
    </message>
    <message>
        <source>antenna %1 has no satellite</source>
        <translation>l&apos;antenna %1 non ha un satellite</translation>
    </message>
    <message>
        <source>%1 %2 above %3</source>
        <translation>%1 %2 oltre %3</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>nessun nome</translation>
    </message>
    <message>
        <source>provider %1 beyond %2</source>
        <translation>provider %1 oltre %2</translation>
    </message>
    <message>
        <source>duplicate of %1 %2</source>
        <translation>duplicato di %1 %2</translation>
    </message>
    <message>
        <source>Transponder %1: same frequency and polarity as transponder %2</source>
        <translation>Transponder %1: stessa frequenza e polarizzazione del transponder %2</translation>
    </message>
    <message>
        <source>%1 (fixed)</source>
        <translation>%1 (corretto)</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>nessun problema</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>%1 problema</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problemi</translation>
    </message>
    <message>
        <source>Nothing here has one safe repair.</source>
        <translation>Nessuno di questi problemi ha una correzione sicura.</translation>
    </message>
    <message>
        <source>1 problem fixed.</source>
        <translation>1 problema corretto.</translation>
    </message>
    <message>
        <source>%1 problems fixed.</source>
        <translation>%1 problemi corretti.</translation>
    </message>
</context>
<context>
    <name>ConfirmationTexts</name>
    <message>
        <source>1 channel</source>
        <translation>1 canale</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>Nessun canale di questa antenna usa questo transponder.</translation>
    </message>
    <message>
        <source>%1 of this antenna go with it.</source>
        <translation>Con esso vengono eliminati: %1 di questa antenna.</translation>
    </message>
</context>
<context>
    <name>CopyTexts</name>
    <message>
        <source>copied %1 -&gt; %2 %3</source>
        <translation>copiato %1 -&gt; %2 %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: channel list full</source>
        <translation>saltato %1 %2: lista canali piena</translation>
    </message>
    <message>
        <source>skipped %1 %2: no satellite %3</source>
        <translation>saltato %1 %2: nessun satellite %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: no antenna for %3</source>
        <translation>saltato %1 %2: nessuna antenna per %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: transponder data full</source>
        <translation>saltato %1 %2: dati transponder pieni</translation>
    </message>
    <message>
        <source>added transponder %1 %2 %3 on %4</source>
        <translation>aggiunto transponder %1 %2 %3 su %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponder added</source>
        <translation>%1: %2 copiati, %3 saltati, %4 transponder aggiunto</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponders added</source>
        <translation>%1: %2 copiati, %3 saltati, %4 transponder aggiunti</translation>
    </message>
    <message>
        <source>%1: nothing to copy</source>
        <translation>%1: niente da copiare</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>renamed satellite %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>satellite %1 rinominato &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>changed antenna %1: %2</source>
        <translation>antenna %1 modificata: %2</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>transponder %1 aggiunto: %2</translation>
    </message>
    <message>
        <source>deleted transponder %1</source>
        <translation>transponder %1 eliminato</translation>
    </message>
    <message>
        <source>changed transponder %1: %2 -&gt; %3</source>
        <translation>transponder %1 modificato: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>deleted %1 %2 &quot;%3&quot;</source>
        <translation>eliminato %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>added %1 %2 &quot;%3&quot;</source>
        <translation>aggiunto %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>moved %1 %2 -&gt; %3 &quot;%4&quot;</source>
        <translation>spostato %1 %2 -&gt; %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>renamed %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>rinominato %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
    <message>
        <source>changed %1 %2 &quot;%3&quot;: %4</source>
        <translation>modificato %1 %2 &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>changed setting: %1 %2 -&gt; %3</source>
        <translation>impostazione modificata: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>changed setting: Password %1 -&gt; %2</source>
        <translation>impostazione modificata: Password %1 -&gt; %2</translation>
    </message>
    <message>
        <source>changed %1 Fav%2 Name &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>nome di %1 Fav%2 modificato &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Binary files</source>
        <translation>File binari</translation>
    </message>
    <message>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>Questo file è stato modificato. Salvarlo?</translation>
    </message>
    <message>
        <source>Opened file not found : %1</source>
        <translation>File aperto non trovato: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>Impossibile aprire il file %1: solo i file .bin contengono dati utente.</translation>
    </message>
    <message>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>Il file %1 esiste già.
Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>OK salva i canali che rientrano; Annulla non salva nulla.</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>Scegliere un’altra cartella o un altro nome.</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As.</source>
        <translation>Salvarlo altrove con «Salva con nome».</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent files.</source>
        <translation>%1 non esiste più; viene tolto dai file recenti.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Fixed</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>DiSEqC 1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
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
        <translation>Porta A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Porta B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Porta C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Porta D</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> SÌ</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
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
        <translation>N. programma</translation>
    </message>
    <message>
        <source> V. Pid</source>
        <translation> PID V.</translation>
    </message>
    <message>
        <source> A. Pid</source>
        <translation> PID A.</translation>
    </message>
    <message>
        <source>Pcr Pid</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>TTX Pid</source>
        <translation>PID TTX</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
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
        <translation>N.</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome satellite</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <source>LNB Freq 1/2</source>
        <translation>Freq. LNB 1/2</translation>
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
        <translation>Tipo antenna</translation>
    </message>
    <message>
        <source> Freq.</source>
        <translation> Freq.</translation>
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
        <translation>Nome programma</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>N. canale</translation>
    </message>
    <message>
        <source>CH No</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Nome programma (A/Z)</translation>
    </message>
    <message>
        <source> Ant.</source>
        <translation> Ant.</translation>
    </message>
    <message>
        <source>  Satellite</source>
        <translation>  Satellite</translation>
    </message>
    <message>
        <source>TP Id</source>
        <translation>ID TP</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codif.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>On Linux a serial port may be used by the members of the group that owns it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Su Linux una porta seriale può essere usata dai membri del gruppo a cui appartiene. Aggiungi il tuo utente al gruppo %1 (sudo usermod -aG %2 $USER), poi esci e rientra nella sessione.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>«%1» è fuori intervallo: da 0 a %2</translation>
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
        <translation>riga %1: testo dopo un campo tra virgolette</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>riga %1: un campo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>nessuna riga di intestazione</translation>
    </message>
    <message>
        <source>the CSV has no column &quot;%1&quot;</source>
        <translation>il CSV non ha la colonna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>The serial port %1 is gone: %2</source>
        <translation>La porta seriale %1 non è più disponibile: %2</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>La versione %1 memorizza %2 canali; %3 canali di questo documento non vengono scritti.</translation>
    </message>
    <message>
        <source>%1 channel in %2 of %3 KiB</source>
        <translation>%1 canale in %2 di %3 KiB</translation>
    </message>
    <message>
        <source>%1 channels in %2 of %3 KiB</source>
        <translation>%1 canali in %2 di %3 KiB</translation>
    </message>
    <message>
        <source>The default data do not fit: the compressed user data take %1 bytes, the receiver has room for %2.</source>
        <translation>I dati predefiniti non entrano: i dati utente compressi occupano %1 byte, il ricevitore ha spazio per %2.</translation>
    </message>
    <message>
        <source>The document holds %1 channels; delete some of them and write again.</source>
        <translation>Il documento contiene %1 canali; eliminarne alcuni e scrivere di nuovo.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many.</source>
        <translation>Sono %1 byte di troppo.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many: delete about %2 channels.</source>
        <translation>Sono %1 byte di troppo: eliminare circa %2 canali.</translation>
    </message>
    <message>
        <source>The receiver did not tell its software version; nothing was sent.</source>
        <translation>Il ricevitore non ha comunicato la versione del software; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The receiver&apos;s layout version is unknown; nothing was sent.</source>
        <translation>La versione del formato del ricevitore è sconosciuta; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The receiver sent no data.</source>
        <translation>Il ricevitore non ha inviato dati.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>Impossibile creare un file in %1: %2</translation>
    </message>
    <message>
        <source>Verified: the receiver holds the list as written.</source>
        <translation>Verificato: il ricevitore contiene la lista come è stata scritta.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data differ from what was written:</source>
        <translation>I dati del ricevitore differiscono da quelli scritti:</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(altri %1)</translation>
    </message>
    <message>
        <source>%1 TV and %2 radio channels, version %3</source>
        <translation>%1 canali TV e %2 canali radio, versione %3</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s user data</source>
        <translation>Backup dei dati utente del ricevitore</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s default data</source>
        <translation>Backup dei dati predefiniti del ricevitore</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Scrittura…</translation>
    </message>
    <message>
        <source>Reading back to verify…</source>
        <translation>Rilettura per la verifica…</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Channel number full!</source>
        <translation>Memoria canali piena!</translation>
    </message>
    <message>
        <source>The lists are as they were.</source>
        <translation>Le liste sono rimaste invariate.</translation>
    </message>
    <message>
        <source>The channels are as they were.</source>
        <translation>I canali sono rimasti invariati.</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Memoria transponder piena!</translation>
    </message>
    <message>
        <source>no channel of the TV list matches the reference</source>
        <translation>nessun canale della lista TV corrisponde al riferimento</translation>
    </message>
    <message>
        <source>no channel of the radio list matches the reference</source>
        <translation>nessun canale della lista radio corrisponde al riferimento</translation>
    </message>
    <message>
        <source>no row of the CSV matches a channel</source>
        <translation>nessuna riga del CSV corrisponde a un canale</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; this document has %3 already.</source>
        <translation>La versione %1 memorizza %2 canali; questo documento ne ha già %3.</translation>
    </message>
    <message>
        <source>the TV list (1..%1)</source>
        <translation>elenco TV (1..%1)</translation>
    </message>
    <message>
        <source>the radio list (1..%1)</source>
        <translation>elenco radio (1..%1)</translation>
    </message>
    <message>
        <source>channels %1 are not in %2</source>
        <translation>i canali %1 non sono nell&apos;%2</translation>
    </message>
    <message>
        <source>channel %1 is not in %2</source>
        <translation>il canale %1 non è nell&apos;%2</translation>
    </message>
    <message>
        <source>no channel is chosen</source>
        <translation>nessun canale è scelto</translation>
    </message>
    <message>
        <source>channels %1 cannot start at %2 in %3</source>
        <translation>i canali %1 non possono iniziare da %2 nell&apos;%3</translation>
    </message>
    <message>
        <source>version %1 has no favourite groups 4-6</source>
        <translation>la versione %1 non ha i gruppi preferiti 4-6</translation>
    </message>
    <message>
        <source>no satellite is named &apos;%1&apos;</source>
        <translation>nessun satellite si chiama &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no channel to delete</source>
        <translation>nessun canale da eliminare</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s TV list (1..%2)</source>
        <translation>il canale %1 non è nell&apos;elenco TV della sorgente (1..%2)</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s radio list (1..%2)</source>
        <translation>il canale %1 non è nell&apos;elenco radio della sorgente (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the TV list (1..%2)</source>
        <translation>la posizione %1 è fuori dall&apos;elenco TV (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the radio list (1..%2)</source>
        <translation>la posizione %1 è fuori dall&apos;elenco radio (1..%2)</translation>
    </message>
</context>
<context>
    <name>RenameTexts</name>
    <message>
        <source>renamed %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>rinominato %1 «%2» → «%3»</translation>
    </message>
    <message>
        <source>cut %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>troncato %1 «%2» → «%3»</translation>
    </message>
    <message>
        <source>%1: %2 renamed, %3 cut</source>
        <translation>%1: %2 rinominati, %3 troncati</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Opened file not found : %1</source>
        <translation>File aperto non trovato: %1</translation>
    </message>
    <message>
        <source>The file %1 is cut off.</source>
        <translation>Il file %1 è troncato.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; a user-data file of its version holds %2 bytes.</source>
        <translation>Contiene %1 byte; un file di dati utente della sua versione ne contiene %2.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>File %1 Opened.  Size : %2</source>
        <translation>File %1 aperto.  Dimensione: %2</translation>
    </message>
    <message>
        <source>Recovered the unsaved edits of %1</source>
        <translation>Recuperate le modifiche non salvate di %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot create new file : %1</source>
        <translation>Impossibile creare il nuovo file: %1</translation>
    </message>
    <message>
        <source>User data Unknown!</source>
        <translation>Dati utente sconosciuti!</translation>
    </message>
    <message>
        <source>User data 160K CRC error!</source>
        <translation>Dati utente: errore CRC 160K!</translation>
    </message>
    <message>
        <source>User data param2 CRC error!</source>
        <translation>Dati utente: errore CRC param2!</translation>
    </message>
    <message>
        <source>User data param1 CRC error!</source>
        <translation>Dati utente: errore CRC param1!</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>il ricevitore</translation>
    </message>
    <message>
        <source>Got data from receiver</source>
        <translation>Dati letti dal ricevitore</translation>
    </message>
    <message>
        <source>Recovered the unsaved data from the receiver</source>
        <translation>Recuperati i dati non salvati del ricevitore</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>Nessun documento aperto.</translation>
    </message>
    <message>
        <source>The binary file has been saved  OK</source>
        <translation>Il file binario è stato salvato correttamente</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>It holds text, not user data.</source>
        <translation>Contiene testo, non dati utente.</translation>
    </message>
    <message>
        <source>%1 byte without a known version string.</source>
        <translation>%1 byte senza una stringa di versione nota.</translation>
    </message>
    <message>
        <source>%1 bytes without a known version string.</source>
        <translation>%1 byte senza una stringa di versione nota.</translation>
    </message>
    <message>
        <source>%1  user data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  dati utente, versione %2, %3 canali TV e %4 radio</translation>
    </message>
    <message>
        <source>%1  default data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  dati predefiniti, versione %2, %3 canali TV e %4 radio</translation>
    </message>
    <message>
        <source>The file is too long for a recovery file.</source>
        <translation>Il file è troppo lungo per un file di ripristino.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>Il file non è un file di ripristino.</translation>
    </message>
    <message>
        <source>The recovery file names no source.</source>
        <translation>Il file di ripristino non indica alcuna origine.</translation>
    </message>
    <message>
        <source>The recovery file is damaged.</source>
        <translation>Il file di ripristino è danneggiato.</translation>
    </message>
    <message>
        <source>The recovery file is cut off.</source>
        <translation>Il file di ripristino è troncato.</translation>
    </message>
    <message>
        <source>The recovery file cannot be read.</source>
        <translation>Il file di ripristino non può essere letto.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Germam</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persiano</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Portuguses</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
    </message>
    <message>
        <source>Chinese(GB)</source>
        <translation>Cinese (GB)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACCESO</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>Lingua OSD</translation>
    </message>
    <message>
        <source>Audio 1st Language</source>
        <translation>1ª lingua audio</translation>
    </message>
    <message>
        <source>Audio 2st Language</source>
        <translation>2ª lingua audio</translation>
    </message>
    <message>
        <source>Audio 3st Language</source>
        <translation>3ª lingua audio</translation>
    </message>
    <message>
        <source>Audio 4st Language</source>
        <translation>4ª lingua audio</translation>
    </message>
    <message>
        <source>OSD Color</source>
        <translation>Colore OSD</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Vino</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Erba</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alimentazione LNB</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Formato schermo</translation>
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
        <translation>Uscita video</translation>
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
        <translation>Sistema TV</translation>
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
        <translation>Avvio su</translation>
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
        <translation>Tipo di servizio</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Controllo genitori</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Blocco installazione</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Delete %1 Channel</source>
        <translation>Elimina %1 canale</translation>
    </message>
    <message>
        <source>Delete %1 Channels</source>
        <translation>Elimina %1 canali</translation>
    </message>
    <message>
        <source>Copy %1 Channel</source>
        <translation>Copia %1 canale</translation>
    </message>
    <message>
        <source>Copy %1 Channels</source>
        <translation>Copia %1 canali</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channel</source>
        <translation>Imposta attributi di %1 canale</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channels</source>
        <translation>Imposta attributi di %1 canali</translation>
    </message>
    <message>
        <source>Sort By Name (A-Z)</source>
        <translation>Ordina per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort By Name (Z-A)</source>
        <translation>Ordina per nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort By Lock</source>
        <translation>Ordina per blocco</translation>
    </message>
    <message>
        <source>Sort By Antenna</source>
        <translation>Ordina per antenna</translation>
    </message>
    <message>
        <source>Sort By Transponder</source>
        <translation>Ordina per transponder</translation>
    </message>
    <message>
        <source>Sort By Fav%1</source>
        <translation>Ordina per Fav%1</translation>
    </message>
    <message>
        <source>Change Fav%1 Name</source>
        <translation>Cambia nome Fav%1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Move %1 Channels</source>
        <translation>Sposta %1 canali</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifica antenna</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Modifica nome satellite</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Fix Data</source>
        <translation>Correggi dati</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importa transponder</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Rename %1 Channel</source>
        <translation>Rinomina %1 canale</translation>
    </message>
    <message>
        <source>Rename %1 Channels</source>
        <translation>Rinomina %1 canali</translation>
    </message>
</context>
<context>
    <name>ToolTexts</name>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 deleted</source>
        <translation>%1: %2 abbinati (%3 per programma, %4 per nome), %5 eliminati</translation>
    </message>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 not in the reference</source>
        <translation>%1: %2 abbinati (%3 per programma, %4 per nome), %5 non nel riferimento</translation>
    </message>
    <message>
        <source>%1 channel record changed</source>
        <translation>%1 record di canale modificato</translation>
    </message>
    <message>
        <source>%1 channel records changed</source>
        <translation>%1 record di canale modificati</translation>
    </message>
    <message>
        <source>row %1: no channel &quot;%2&quot;%3</source>
        <translation>riga %1: nessun canale &quot;%2&quot;%3</translation>
    </message>
    <message>
        <source>row %1: invalid %2 &quot;%3&quot;</source>
        <translation>riga %1: %2 non valido &quot;%3&quot;</translation>
    </message>
    <message>
        <source>favourite groups 4-6 ignored: version %1 has none</source>
        <translation>gruppi preferiti 4-6 ignorati: la versione %1 non li ha</translation>
    </message>
    <message>
        <source>Transponders: %1 added, %2 updated</source>
        <translation>Transponder: %1 aggiunti, %2 aggiornati</translation>
    </message>
    <message>
        <source>No transponder added or updated.</source>
        <translation>Nessun transponder aggiunto o aggiornato.</translation>
    </message>
    <message>
        <source>line %1: skipped: %2</source>
        <translation>riga %1: saltato: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 mancante</translation>
    </message>
    <message>
        <source>invalid %1 &quot;%2&quot;</source>
        <translation>%1 non valido &quot;%2&quot;</translation>
    </message>
    <message>
        <source>frequency %1 MHz is above 65535</source>
        <translation>la frequenza %1 MHz supera 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is above 65535</source>
        <translation>il symbol rate %1 kS/s supera 65535</translation>
    </message>
    <message>
        <source>updated transponder %1: %2 symbol rate %3 -&gt; %4</source>
        <translation>transponder %1 aggiornato: %2 symbol rate %3 -&gt; %4</translation>
    </message>
    <message>
        <source>differs transponder %1: %2 symbol rate %3 -&gt; %4 (not changed without --update-sr)</source>
        <translation>transponder %1 diverso: %2 symbol rate %3 -&gt; %4 (non modificato senza --update-sr)</translation>
    </message>
    <message>
        <source>line %1: not added: %2 (Transponder data full!)</source>
        <translation>riga %1: non aggiunto: %2 (Memoria transponder piena!)</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>transponder %1 aggiunto: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cannot be stored in a channel name, kept as &quot;?&quot;</source>
        <translation>riga %1: &quot;%2&quot; non può essere memorizzato nel nome di un canale, mantenuto come &quot;?&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cut to &quot;%3&quot;</source>
        <translation>riga %1: &quot;%2&quot; accorciato in &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Read default from receiver</source>
        <translation>Lettura dati predefiniti dal ricevitore</translation>
    </message>
    <message>
        <source>Read user data from receiver</source>
        <translation>Lettura dati utente dal ricevitore</translation>
    </message>
    <message>
        <source>Write default to receiver</source>
        <translation>Scrittura dati predefiniti sul ricevitore</translation>
    </message>
    <message>
        <source>Write user data to receiver</source>
        <translation>Scrittura dati utente sul ricevitore</translation>
    </message>
    <message>
        <source>Read software version from receiver</source>
        <translation>Lettura versione software dal ricevitore</translation>
    </message>
    <message>
        <source>Commnunication time out!</source>
        <translation>Tempo di comunicazione scaduto!</translation>
    </message>
    <message>
        <source>Data write OK</source>
        <translation>Dati scritti correttamente</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced no data.</source>
        <translation>Dati dal ricevitore inutilizzabili: il ricevitore non ha annunciato dati.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced %1 bytes, at most %2 fit.</source>
        <translation>Dati dal ricevitore inutilizzabili: il ricevitore ha annunciato %1 byte, ne entrano al massimo %2.</translation>
    </message>
    <message>
        <source>Data from receiver incomplete: %1 of %2 bytes received.</source>
        <translation>Dati dal ricevitore incompleti: ricevuti %1 di %2 byte.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: more than %1 bytes sent.</source>
        <translation>Dati dal ricevitore inutilizzabili: inviati più di %1 byte.</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>Sposta all’&amp;inizio</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>Sposta alla &amp;fine</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Tasto destro: menu di modifica; doppio clic sinistro: modifica canale</translation>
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
        <translation>Totale TV:</translation>
    </message>
    <message>
        <source>Total Radio :</source>
        <translation>Totale radio:</translation>
    </message>
    <message>
        <source>All Channel :</source>
        <translation>Tutti i canali:</translation>
    </message>
    <message>
        <source>&amp;Edit This Channel</source>
        <translation>&amp;Modifica questo canale</translation>
    </message>
    <message>
        <source>&amp;Add a New Channel</source>
        <translation>Aggiungi &amp;nuovo canale</translation>
    </message>
    <message>
        <source>&amp;Delete This Channel</source>
        <translation>&amp;Elimina questo canale</translation>
    </message>
    <message>
        <source>Move &amp;Mark</source>
        <translation>&amp;Contrassegna per spostare</translation>
    </message>
    <message>
        <source>Move &amp;Cancel</source>
        <translation>&amp;Annulla spostamento</translation>
    </message>
    <message>
        <source>Move &amp;Here</source>
        <translation>Sposta &amp;qui</translation>
    </message>
    <message>
        <source>Move To &amp;Number...</source>
        <translation>Sposta al n&amp;umero...</translation>
    </message>
    <message>
        <source>Set F&amp;lags...</source>
        <translation>Imposta attri&amp;buti...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>O&amp;rdina</translation>
    </message>
    <message>
        <source>By Program Name(A-Z)</source>
        <translation>Per nome programma (A-Z)</translation>
    </message>
    <message>
        <source>By Program Name(Z-A)</source>
        <translation>Per nome programma (Z-A)</translation>
    </message>
    <message>
        <source>By Fav1</source>
        <translation>Per Fav1</translation>
    </message>
    <message>
        <source>By Fav2</source>
        <translation>Per Fav2</translation>
    </message>
    <message>
        <source>By Fav3</source>
        <translation>Per Fav3</translation>
    </message>
    <message>
        <source>By Fav4</source>
        <translation>Per Fav4</translation>
    </message>
    <message>
        <source>By Fav5</source>
        <translation>Per Fav5</translation>
    </message>
    <message>
        <source>By Fav6</source>
        <translation>Per Fav6</translation>
    </message>
    <message>
        <source>By Ant</source>
        <translation>Per antenna</translation>
    </message>
    <message>
        <source>By Tp</source>
        <translation>Per transponder</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>Per blocco</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>C&amp;olonne</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificato</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>&amp;Delete Those Channel</source>
        <translation>&amp;Elimina questi canali</translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Eliminare questo canale?</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>da 1 a %1</translation>
    </message>
    <message>
        <source>Move to channel number (%1):</source>
        <translation>Sposta al numero di canale (%1):</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>«%1» non è un numero di canale %2.</translation>
    </message>
    <message>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>Ordinati per nome. I nomi radio sono memorizzati in maiuscolo.</translation>
    </message>
    <message>
        <source>Program Name(Z/A)</source>
        <translation>Nome programma (Z/A)</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Nome programma (A/Z)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>Nome o numero di canale; Invio o F3: successivo, Maiusc+F3: precedente, Esc: chiudi</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Clear the filter to move or sort channels</source>
        <translation>Togliere il filtro per spostare o ordinare i canali</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>%1 di %2 canali mostrati</translation>
    </message>
    <message>
        <source>Clear the filter (Esc) to move channels.</source>
        <translation>Cancella il filtro (Esc) per spostare i canali.</translation>
    </message>
    <message>
        <source>Nothing to change: every box is as the marked channels are.</source>
        <translation>Niente da cambiare: ogni casella è come i canali marcati.</translation>
    </message>
    <message>
        <source>&amp;Rename Channels...</source>
        <translation>Rinomina canali...</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>Tasto destro: menu di modifica; doppio clic sinistro: modifica antenna</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>Tasto destro: menu di modifica; doppio clic sinistro: modifica transponder</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Tasto destro: menu di modifica; doppio clic sinistro: modifica canale</translation>
    </message>
    <message>
        <source> Antenna </source>
        <translation> Antenna </translation>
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
        <translation>Modifica dati antenna</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Modifica nome satellite</translation>
    </message>
    <message>
        <source>Add a new transponder</source>
        <translation>Aggiungi nuovo transponder</translation>
    </message>
    <message>
        <source>Edit this transponder</source>
        <translation>Modifica questo transponder</translation>
    </message>
    <message>
        <source>Detete this transponder</source>
        <translation>Elimina questo transponder</translation>
    </message>
    <message>
        <source>Add a new channel</source>
        <translation>Aggiungi nuovo canale</translation>
    </message>
    <message>
        <source>Edit This Channel</source>
        <translation>Modifica questo canale</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Aggiungi nuovo canale</translation>
    </message>
    <message>
        <source>Delete This Channel</source>
        <translation>Elimina questo canale</translation>
    </message>
    <message>
        <source>Transponder [ %1 ] </source>
        <translation>Transponder [ %1 ] </translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Eliminare questo canale?</translation>
    </message>
    <message>
        <source>Confirm to delete this transponder</source>
        <translation>Eliminare questo transponder?</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelFilterBar</name>
    <message>
        <source>Filter: name or number</source>
        <translation>Filtro: nome o numero</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Shows only the channels whose name contains this text, or the channel of this number; Esc clears the filter</source>
        <translation>Mostra solo i canali il cui nome contiene questo testo, o il canale con questo numero; Esc toglie il filtro</translation>
    </message>
    <message>
        <source>Only the channels of this satellite</source>
        <translation>Solo i canali di questo satellite</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tutti i satelliti</translation>
    </message>
    <message>
        <source>Free or scrambled</source>
        <translation>Liberi o codificati</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Liberi</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificati</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccati</translation>
    </message>
    <message>
        <source>Only the locked channels</source>
        <translation>Solo i canali bloccati</translation>
    </message>
    <message>
        <source>Only the channels of a favourite group, or of none</source>
        <translation>Solo i canali di un gruppo preferiti, o di nessuno</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Show every channel (Esc)</source>
        <translation>Mostra tutti i canali (Esc)</translation>
    </message>
    <message>
        <source>Any group</source>
        <translation>Qualsiasi gruppo</translation>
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
        <translation>Nessun gruppo</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelListPrint</name>
    <message>
        <source>TV channels</source>
        <translation>Canali TV</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Canali radio</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Gruppi preferiti</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificato</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Dati del ricevitore</translation>
    </message>
    <message>
        <source>The list has no channels to print.</source>
        <translation>La lista non contiene canali da stampare.</translation>
    </message>
    <message>
        <source>Print the %1 marked channels or all %2 channels of the list?</source>
        <translation>Stampare i %1 canali selezionati o tutti i %2 canali della lista?</translation>
    </message>
    <message>
        <source>Marked Channels</source>
        <translation>Canali selezionati</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>File PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>%1 canali scritti in %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>channels printed of the list&apos;s</comment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Preparing the pages of the list...</source>
        <translation>Preparazione delle pagine dell&apos;elenco...</translation>
    </message>
    <message>
        <source>Export the %1 marked channels or all of them?</source>
        <translation>Esportare i %1 canali selezionati o tutti?</translation>
    </message>
    <message>
        <source>Export PDF cancelled: no file written.</source>
        <translation>Esportazione PDF annullata: nessun file scritto.</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <source>Check Data</source>
        <translation>Verifica dati</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>Riduce a 13 bit i PID oltre 8191 e cancella i numeri di provider che il documento non contiene</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>«%1» non è nella lista.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Confronta con file</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>Tutte le modifiche</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunte</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminate</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Spostate</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Rinominate</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Satellites and antennas</source>
        <translation>Satelliti e antenne</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Confronto con %1</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Nessuna differenza.</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 differenza</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 differenze</translation>
    </message>
    <message>
        <source>%1 of %2 differences</source>
        <translation>%1 di %2 differenze</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <source>Delete Channels</source>
        <translation>Elimina canali</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Liste</translation>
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
        <translation>Canali da eliminare</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificato</translation>
    </message>
    <message>
        <source>On satellite</source>
        <translation>Sul satellite</translation>
    </message>
    <message>
        <source>Without a name</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Duplicates (later copies)</source>
        <translation>Duplicati (copie successive)</translation>
    </message>
    <message>
        <source>No channel would go.</source>
        <translation>Nessun canale verrebbe eliminato.</translation>
    </message>
    <message>
        <source>1 channel would go:</source>
        <translation>1 canale verrebbe eliminato:</translation>
    </message>
    <message>
        <source>%1 channels would go:</source>
        <translation>%1 canali verrebbero eliminati:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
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
        <translation>Trova duplicati</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nome programma</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Program No</source>
        <translation>N. programma</translation>
    </message>
    <message>
        <source>Delete Later Copies</source>
        <translation>Elimina copie successive</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>Nessun duplicato.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 gruppo</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 gruppi</translation>
    </message>
    <message>
        <source>1 later copy</source>
        <translation>1 copia successiva</translation>
    </message>
    <message>
        <source>%1 later copies</source>
        <translation>%1 copie successive</translation>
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
        <translation>File CSV</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Dati utente</translation>
    </message>
    <message>
        <source>Channel lists</source>
        <translation>Liste canali</translation>
    </message>
    <message>
        <source>Satellite lists</source>
        <translation>Liste satelliti</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Applica ordine da</translation>
    </message>
    <message>
        <source>Channels that are not in the reference:</source>
        <translation>Canali che non sono nel riferimento:</translation>
    </message>
    <message>
        <source>Keep them after the matched channels</source>
        <translation>Mantienili dopo i canali trovati</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Eliminali</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>The rows of the CSV name channels of:</source>
        <translation>Le righe del CSV indicano canali della:</translation>
    </message>
    <message>
        <source>The TV list</source>
        <translation>Lista TV</translation>
    </message>
    <message>
        <source>The radio list</source>
        <translation>Lista radio</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e altri %1</translation>
    </message>
    <message>
        <source>TV deleted: %1</source>
        <translation>TV eliminati: %1</translation>
    </message>
    <message>
        <source>TV not in the reference: %1</source>
        <translation>TV non nel riferimento: %1</translation>
    </message>
    <message>
        <source>Radio deleted: %1</source>
        <translation>Radio eliminati: %1</translation>
    </message>
    <message>
        <source>Radio not in the reference: %1</source>
        <translation>Radio non nel riferimento: %1</translation>
    </message>
    <message>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>Righe di riferimento TV senza canale corrispondente: %1</translation>
    </message>
    <message>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>Righe di riferimento radio senza canale corrispondente: %1</translation>
    </message>
    <message>
        <source>The current antenna has no satellite.</source>
        <translation>L’antenna attuale non ha un satellite.</translation>
    </message>
    <message>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>Scegliere nella prima pagina un’antenna con un satellite.</translation>
    </message>
    <message>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>Il file non contiene &lt;sat&gt;.</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importa transponder</translation>
    </message>
    <message>
        <source>Transponders for satellite %1 from:</source>
        <translation>Transponder per il satellite %1 da:</translation>
    </message>
    <message>
        <source>Update symbol rates</source>
        <translation>Aggiorna i symbol rate</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Stopped: the serial port went away.</source>
        <translation>Interrotto: la porta seriale non è più disponibile.</translation>
    </message>
    <message>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>Il trasferimento è stato interrotto; il documento è rimasto invariato.</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>il ricevitore</translation>
    </message>
    <message>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>OK scrive i canali che rientrano; Annulla non scrive nulla.</translation>
    </message>
    <message>
        <source>Nothing was sent to the receiver.</source>
        <translation>Non è stato inviato nulla al ricevitore.</translation>
    </message>
    <message>
        <source>The list has 1 problem that can make the receiver show or tune channels wrongly:</source>
        <translation>La lista ha 1 problema che può far mostrare o sintonizzare male i canali al ricevitore:</translation>
    </message>
    <message>
        <source>The list has %1 problems that can make the receiver show or tune channels wrongly:</source>
        <translation>La lista ha %1 problemi che possono far mostrare o sintonizzare male i canali al ricevitore:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Check Data...</source>
        <translation>Verifica dati...</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Scrivi comunque</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>Impossibile eseguire il backup dei dati del ricevitore.</translation>
    </message>
    <message>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>OK scrive senza backup; Annulla non scrive nulla.</translation>
    </message>
    <message>
        <source>Written to the receiver: %1</source>
        <translation>Scritto sul ricevitore: %1</translation>
    </message>
    <message>
        <source>; %1 channels left out</source>
        <translation>; %1 canali esclusi</translation>
    </message>
    <message>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>La rilettura è stata annullata; i dati scritti non sono stati verificati.</translation>
    </message>
    <message>
        <source>The written data could not be read back: %1</source>
        <translation>Impossibile rileggere i dati scritti: %1</translation>
    </message>
    <message>
        <source>Kept in the backup folder:
written: %1
read back: %2
</source>
        <translation>Conservati nella cartella di backup:
scritti: %1
riletti: %2
</translation>
    </message>
    <message>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>Impossibile conservare in %1 i dati scritti e quelli riletti.
</translation>
    </message>
    <message>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>Scrivere di nuovo i dati o riscrivere un backup con Azioni › Ripristina da backup.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>La scrittura è stata annullata.</translation>
    </message>
    <message>
        <source>The receiver may now hold incomplete data.</source>
        <translation>Ora il ricevitore potrebbe contenere dati incompleti.</translation>
    </message>
    <message>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>Scrittura non completata: il ricevitore potrebbe contenere dati incompleti.</translation>
    </message>
    <message>
        <source>Write the data again before the receiver is used.</source>
        <translation>Scrivere di nuovo i dati prima di usare il ricevitore.</translation>
    </message>
    <message>
        <source>There is no backup in %1.</source>
        <translation>Non c’è alcun backup in %1.</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Backup to write to the receiver:</source>
        <translation>Backup da scrivere sul ricevitore:</translation>
    </message>
    <message>
        <source>Write the default data (1 channel) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Scrivere i dati predefiniti (1 canale) sul ricevitore? Sostituiscono la lista a cui il ricevitore torna con il ripristino delle impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>Write the default data (%1 channels) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Scrivere i dati predefiniti (%1 canali) sul ricevitore? Sostituiscono la lista a cui il ricevitore torna con il ripristino delle impostazioni di fabbrica.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Reconnect the receiver, then press OK to write back the backup of %1 taken before the write.</source>
        <translation>Ricollegare il ricevitore, poi premere OK per riscrivere il backup del %1 eseguito prima della scrittura.</translation>
    </message>
    <message>
        <source>Press OK to write back the backup of %1 taken before the write.</source>
        <translation>OK riscrive il backup del %1 eseguito prima della scrittura.</translation>
    </message>
    <message>
        <source>Cancel keeps that backup for Actions › Restore From Backup...</source>
        <translation>Annulla conserva il backup per Azioni › Ripristina da backup...</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <source>Receiver data</source>
        <translation>Dati del ricevitore</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Recuperare le modifiche non salvate a %1 del %2?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1?</source>
        <translation>Scartare le modifiche non salvate a %1?</translation>
    </message>
</context>
<context>
    <name>vantor::RenameDialog</name>
    <message>
        <source>Rename Channels</source>
        <translation>Rinomina canali</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (\1 in the replacement)</source>
        <translation>Espressione &amp;regolare (\1 nella sostituzione)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&amp;Whole name</source>
        <translation>Nome &amp;intero</translation>
    </message>
    <message>
        <source>Remove p&amp;refix:</source>
        <translation>Rimuovi &amp;prefisso:</translation>
    </message>
    <message>
        <source>&amp;Add prefix:</source>
        <translation>&amp;Aggiungi prefisso:</translation>
    </message>
    <message>
        <source>Remove s&amp;uffix:</source>
        <translation>Rimuovi &amp;suffisso:</translation>
    </message>
    <message>
        <source>A&amp;dd suffix:</source>
        <translation>Aggiungi s&amp;uffisso:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>MAIUSCOLO</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniziali Maiuscole</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>minuscolo</translation>
    </message>
    <message>
        <source>Ca&amp;se:</source>
        <translation>Mai&amp;uscole:</translation>
    </message>
    <message>
        <source>&amp;Trim and squeeze spaces</source>
        <translation>Ri&amp;duci gli spazi</translation>
    </message>
    <message>
        <source>The text to find is not a regular expression: %1</source>
        <translation>Il testo da trovare non è un&apos;espressione regolare: %1</translation>
    </message>
    <message>
        <source>%1 names stay as they are and are not listed.</source>
        <translation>%1 nomi restano come sono e non sono elencati.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Rinomina %1</translation>
    </message>
</context>
<context>
    <name>vantor::RenamePreviewModel</name>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>cut to %1 characters</source>
        <translation>troncato a %1 caratteri</translation>
    </message>
    <message>
        <source>stored as ?: %1</source>
        <translation>salvato come ?: %1</translation>
    </message>
    <message>
        <source>another channel of its transponder has this name</source>
        <translation>un altro canale del suo transponder ha questo nome</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name now</source>
        <translation>Nome ora</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>Nome dopo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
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
        <translation>Imposta attributi</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificato</translation>
    </message>
    <message>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>Pieno: invariato su ogni canale. Spuntato: attiva. Vuoto: disattiva.</translation>
    </message>
    <message>
        <source>Channel %1 of the TV list</source>
        <translation>Canale %1 della lista TV</translation>
    </message>
    <message>
        <source>Channel %1 of the radio list</source>
        <translation>Canale %1 della lista radio</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>Canali da %1 a %2 della lista TV</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>Canali da %1 a %2 della lista radio</translation>
    </message>
    <message>
        <source>%1 shown channels of the TV list, %2 to %3</source>
        <translation>%1 canali mostrati della lista TV, da %2 a %3</translation>
    </message>
    <message>
        <source>%1 shown channels of the radio list, %2 to %3</source>
        <translation>%1 canali mostrati della lista radio, da %2 a %3</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <source>Data Version :</source>
        <translation>Versione dati:</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>UHF Channel</source>
        <translation>Canale UHF</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Current TV CH</source>
        <translation>Canale TV attuale</translation>
    </message>
    <message>
        <source>Current Radio CH</source>
        <translation>Canale radio attuale</translation>
    </message>
    <message>
        <source>Total Channel</source>
        <translation>Canali totali</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Tipo di servizio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Controllo genitori</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Blocco installazione</translation>
    </message>
    <message>
        <source>TV Group Name</source>
        <translation>Nome gruppo TV</translation>
    </message>
    <message>
        <source>Radio Group Name</source>
        <translation>Nome gruppo radio</translation>
    </message>
    <message>
        <source>Fav%1 Name</source>
        <translation>Nome Fav%1</translation>
    </message>
</context>
<context>
    <name>vantor::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
</context>
<context>
    <name>vantor::SourceListPane</name>
    <message>
        <source>Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)</source>
        <translation>Trascina i canali selezionati sulla lista, o premi «Copia nella lista» (Ctrl+Maiusc+C)</translation>
    </message>
    <message>
        <source>Close the source list</source>
        <translation>Chiudi la lista di origine</translation>
    </message>
    <message>
        <source>Copy to &amp;List</source>
        <translation>Copia nella &amp;lista</translation>
    </message>
    <message>
        <source>Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)</source>
        <translation>Copia i canali selezionati dopo la riga evidenziata della lista (Ctrl+Maiusc+C)</translation>
    </message>
    <message>
        <source>Copy &amp;Missing</source>
        <translation>Copia &amp;mancanti</translation>
    </message>
    <message>
        <source>Copy every channel the list does not have to its end</source>
        <translation>Copia alla fine della lista ogni canale che non ha</translation>
    </message>
    <message>
        <source>Copy Channels</source>
        <translation>Copia canali</translation>
    </message>
    <message>
        <source>%1 of the marked channels are in the list already.</source>
        <translation>%1 dei canali marcati sono già nella lista.</translation>
    </message>
    <message>
        <source>Copy Again</source>
        <translation>Copia di nuovo</translation>
    </message>
    <message>
        <source>Skip Them</source>
        <translation>Saltali</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>TV %1 · Radio %2 · %3 free</source>
        <translation>TV %1 · Radio %2 · %3 liberi</translation>
    </message>
    <message>
        <source>%1 of %2 transponders</source>
        <translation>%1 di %2 transponder</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Dati del ricevitore</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Apri ...</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;Salva ...</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Salva con &amp;nome ...</translation>
    </message>
    <message>
        <source>&amp;Close ...</source>
        <translation>&amp;Chiudi ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Canale</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;zioni</translation>
    </message>
    <message>
        <source>&amp;Read From Receiver</source>
        <translation>&amp;Leggi dal ricevitore</translation>
    </message>
    <message>
        <source>&amp;Default Data</source>
        <translation>Dati &amp;predefiniti</translation>
    </message>
    <message>
        <source>&amp;User Data</source>
        <translation>Dati &amp;utente</translation>
    </message>
    <message>
        <source>&amp;Write To Receiver</source>
        <translation>&amp;Scrivi sul ricevitore</translation>
    </message>
    <message>
        <source>Restore From &amp;Backup...</source>
        <translation>Ripristina da &amp;backup...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Apply Or&amp;der From...</source>
        <translation>Applica or&amp;dine da...</translation>
    </message>
    <message>
        <source>&amp;Import From CSV...</source>
        <translation>&amp;Importa da CSV...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>Con&amp;fronta con file...</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>&amp;Importa transponder...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Apri ...</translation>
    </message>
    <message>
        <source>Close ...</source>
        <translation>Chiudi ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Salva ...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Salva con nome ...</translation>
    </message>
    <message>
        <source>Read Default Data From Reciver</source>
        <translation>Leggi dati predefiniti dal ricevitore</translation>
    </message>
    <message>
        <source>Write Default Data To Receiver</source>
        <translation>Scrivi dati predefiniti sul ricevitore</translation>
    </message>
    <message>
        <source>Read User Data From Receiver</source>
        <translation>Leggi dati utente dal ricevitore</translation>
    </message>
    <message>
        <source>Write User Data To Reciver</source>
        <translation>Scrivi dati utente sul ricevitore</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Antenna+TP+Channel</source>
        <translation>Antenna+TP+Canale</translation>
    </message>
    <message>
        <source>All Channel Edit</source>
        <translation>Modifica tutti i canali</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Impostazioni di sistema</translation>
    </message>
    <message>
        <source>Backup: </source>
        <translation>Backup: </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source>&amp;Delete Channels...</source>
        <translation>&amp;Elimina canali...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>Trova &amp;duplicati</translation>
    </message>
    <message>
        <source>&amp;Check Data</source>
        <translation>&amp;Verifica dati</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Esp&amp;orta PDF...</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels From...</source>
        <translation>Copia cana&amp;li da...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <source>Antenna Edit</source>
        <translation>Modifica antenna</translation>
    </message>
    <message>
        <source>Antenna No</source>
        <translation>N. antenna</translation>
    </message>
    <message>
        <source>Ant Type</source>
        <translation>Tipo antenna</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>LNB Tpye</source>
        <translation>Tipo LNB</translation>
    </message>
    <message>
        <source>LNB Frequency 1</source>
        <translation>Frequenza LNB 1</translation>
    </message>
    <message>
        <source>LNB Frequency 2</source>
        <translation>Frequenza LNB 2</translation>
    </message>
    <message>
        <source>22KHz Tone</source>
        <translation>Tono 22KHz</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Modifica nome satellite</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nome satellite</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Hor</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Memoria transponder piena!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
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
        <translation>N. canale</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nome canale</translation>
    </message>
    <message>
        <source>Program Number</source>
        <translation>Numero programma</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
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
        <translation>PID televideo</translation>
    </message>
    <message>
        <source> Antenna ID</source>
        <translation> ID antenna</translation>
    </message>
    <message>
        <source> Satelite Name</source>
        <translation> Nome satellite</translation>
    </message>
    <message>
        <source> Transpoder ID</source>
        <translation> ID transponder</translation>
    </message>
    <message>
        <source> Provider Name</source>
        <translation> Nome provider</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Codificato</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Antenna %1 has no satellite: the receiver cannot tune this channel. Store it anyway?</source>
        <translation>L&apos;antenna %1 non ha un satellite: il ricevitore non può sintonizzare questo canale. Memorizzarlo comunque?</translation>
    </message>
</context>
<context>
    <name>vantor::TForm5</name>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 di %2 byte, %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <source>About Vantor</source>
        <translation>Informazioni su Vantor</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Versione 1.3</translation>
    </message>
    <message>
        <source>For IRD Sattilite Data Editor</source>
        <translation>Editor dei dati satellitari IRD</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Seleziona porta COM</translation>
    </message>
    <message>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>Eseguire il backup dei dati del ricevitore prima di scriverli</translation>
    </message>
    <message>
        <source>Read the data back after writing and compare</source>
        <translation>Rileggere i dati dopo la scrittura e confrontarli</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>La nuova lingua viene usata dal prossimo avvio.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
