<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CheckTexts</name>
    <message>
        <source>video pid</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>audio pid</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>pcr pid</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>teletext pid</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>kein Satellit</translation>
    </message>
    <message>
        <source>transponder %1 is free</source>
        <translation>Transponder %1 ist frei</translation>
    </message>
    <message>
        <source>transponder %1 belongs to satellite %2</source>
        <translation>Transponder %1 gehört zu Satellit %2</translation>
    </message>
    <message>
        <source>antenna %1 has no satellite</source>
        <translation>Antenne %1 hat keinen Satelliten</translation>
    </message>
    <message>
        <source>%1 %2 above %3</source>
        <translation>%1 %2 über %3</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>provider %1 beyond %2</source>
        <translation>Anbieter %1 über %2</translation>
    </message>
    <message>
        <source>duplicate of %1 %2</source>
        <translation>Duplikat von %1 %2</translation>
    </message>
    <message>
        <source>Transponder %1: same frequency and polarity as transponder %2</source>
        <translation>Transponder %1: gleiche Frequenz und Polarisation wie Transponder %2</translation>
    </message>
    <message>
        <source>%1 (fixed)</source>
        <translation>%1 (behoben)</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>keine Probleme</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>%1 Problem</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 Probleme</translation>
    </message>
    <message>
        <source>Nothing here has one safe repair.</source>
        <translation>Für nichts hiervon gibt es eine sichere Reparatur.</translation>
    </message>
    <message>
        <source>1 problem fixed.</source>
        <translation>1 Problem behoben.</translation>
    </message>
    <message>
        <source>%1 problems fixed.</source>
        <translation>%1 Probleme behoben.</translation>
    </message>
</context>
<context>
    <name>ConfirmationTexts</name>
    <message>
        <source>1 channel</source>
        <translation>1 Kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>Kein Kanal dieser Antenne nutzt diesen Transponder.</translation>
    </message>
    <message>
        <source>%1 of this antenna go with it.</source>
        <translation>Mit ihm werden gelöscht: %1 dieser Antenne.</translation>
    </message>
</context>
<context>
    <name>CopyTexts</name>
    <message>
        <source>copied %1 -&gt; %2 %3</source>
        <translation>kopiert %1 -&gt; %2 %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: channel list full</source>
        <translation>übersprungen %1 %2: Kanalliste voll</translation>
    </message>
    <message>
        <source>skipped %1 %2: no satellite %3</source>
        <translation>übersprungen %1 %2: kein Satellit %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: no antenna for %3</source>
        <translation>übersprungen %1 %2: keine Antenne für %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: transponder data full</source>
        <translation>übersprungen %1 %2: Transponderdaten voll</translation>
    </message>
    <message>
        <source>added transponder %1 %2 %3 on %4</source>
        <translation>Transponder hinzugefügt %1 %2 %3 auf %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponder added</source>
        <translation>%1: %2 kopiert, %3 übersprungen, %4 Transponder hinzugefügt</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponders added</source>
        <translation>%1: %2 kopiert, %3 übersprungen, %4 Transponder hinzugefügt</translation>
    </message>
    <message>
        <source>%1: nothing to copy</source>
        <translation>%1: nichts zu kopieren</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>renamed satellite %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>Satellit %1 umbenannt &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>changed antenna %1: %2</source>
        <translation>Antenne %1 geändert: %2</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>Transponder %1 hinzugefügt: %2</translation>
    </message>
    <message>
        <source>deleted transponder %1</source>
        <translation>Transponder %1 gelöscht</translation>
    </message>
    <message>
        <source>changed transponder %1: %2 -&gt; %3</source>
        <translation>Transponder %1 geändert: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>deleted %1 %2 &quot;%3&quot;</source>
        <translation>gelöscht: %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>added %1 %2 &quot;%3&quot;</source>
        <translation>hinzugefügt: %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>moved %1 %2 -&gt; %3 &quot;%4&quot;</source>
        <translation>verschoben: %1 %2 -&gt; %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>renamed %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>umbenannt: %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
    <message>
        <source>changed %1 %2 &quot;%3&quot;: %4</source>
        <translation>geändert: %1 %2 &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>changed setting: %1 %2 -&gt; %3</source>
        <translation>Einstellung geändert: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>changed setting: Password %1 -&gt; %2</source>
        <translation>Einstellung geändert: Passwort %1 -&gt; %2</translation>
    </message>
    <message>
        <source>changed %1 Fav%2 Name &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>Name von %1 Fav%2 geändert &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Binary files</source>
        <translation>Binärdateien</translation>
    </message>
    <message>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>Diese Datei wurde geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Geöffnete Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: Nur .bin-Dateien enthalten Benutzerdaten.</translation>
    </message>
    <message>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>OK speichert die Kanäle, die hineinpassen; Abbrechen speichert nichts.</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>Wählen Sie einen anderen Ordner oder Namen.</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As.</source>
        <translation>Speichern Sie sie mit „Speichern unter“ an anderer Stelle.</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent files.</source>
        <translation>%1 ist nicht mehr vorhanden und wird aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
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
        <translation>Keine</translation>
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
        <translation>AUS</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> EIN</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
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
        <translation>Programm-Nr.</translation>
    </message>
    <message>
        <source> V. Pid</source>
        <translation> V-PID</translation>
    </message>
    <message>
        <source> A. Pid</source>
        <translation> A-PID</translation>
    </message>
    <message>
        <source>Pcr Pid</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>TTX Pid</source>
        <translation>TTX-PID</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>LNB Freq 1/2</source>
        <translation>LNB-Freq. 1/2</translation>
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
        <translation>Antennentyp</translation>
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
        <translation> TP-ID</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <source>CH No</source>
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Programmname (A/Z)</translation>
    </message>
    <message>
        <source> Ant.</source>
        <translation> Ant.</translation>
    </message>
    <message>
        <source>  Satellite</source>
        <translation>  Satellit</translation>
    </message>
    <message>
        <source>TP Id</source>
        <translation>TP-ID</translation>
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
        <translation>Übersp.</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschl.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>On Linux a serial port may be used by the members of the group that owns it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Unter Linux dürfen die Mitglieder der Gruppe, der eine serielle Schnittstelle gehört, sie benutzen. Fügen Sie Ihren Benutzer der Gruppe %1 hinzu (sudo usermod -aG %2 $USER), und melden Sie sich dann ab und wieder an.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>„%1“ liegt außerhalb des Bereichs: 0 bis %2</translation>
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
        <translation>Zeile %1: Text nach einem Feld in Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>Zeile %1: ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>keine Kopfzeile</translation>
    </message>
    <message>
        <source>the CSV has no column &quot;%1&quot;</source>
        <translation>die CSV-Datei hat keine Spalte „%1“</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The serial port %1 is gone: %2</source>
        <translation>Die serielle Schnittstelle %1 ist nicht mehr vorhanden: %2</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>Version %1 speichert %2 Kanäle; %3 Kanäle dieses Dokuments werden nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 channel in %2 of %3 KiB</source>
        <translation>%1 Kanal in %2 von %3 KiB</translation>
    </message>
    <message>
        <source>%1 channels in %2 of %3 KiB</source>
        <translation>%1 Kanäle in %2 von %3 KiB</translation>
    </message>
    <message>
        <source>The default data do not fit: the compressed user data take %1 bytes, the receiver has room for %2.</source>
        <translation>Die Standarddaten passen nicht: Die komprimierten Benutzerdaten belegen %1 Bytes, der Receiver hat Platz für %2.</translation>
    </message>
    <message>
        <source>The document holds %1 channels; delete some of them and write again.</source>
        <translation>Das Dokument enthält %1 Kanäle; löschen Sie einige davon und schreiben Sie erneut.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many.</source>
        <translation>Das sind %1 Bytes zu viel.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many: delete about %2 channels.</source>
        <translation>Das sind %1 Bytes zu viel: Löschen Sie etwa %2 Kanäle.</translation>
    </message>
    <message>
        <source>The receiver did not tell its software version; nothing was sent.</source>
        <translation>Der Receiver hat seine Softwareversion nicht gemeldet; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The receiver&apos;s layout version is unknown; nothing was sent.</source>
        <translation>Die Layoutversion des Receivers ist unbekannt; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The receiver sent no data.</source>
        <translation>Der Receiver hat keine Daten gesendet.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>In %1 kann keine Datei erstellt werden: %2</translation>
    </message>
    <message>
        <source>Verified: the receiver holds the list as written.</source>
        <translation>Geprüft: Der Receiver enthält die Liste wie geschrieben.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data differ from what was written:</source>
        <translation>Die Daten des Receivers weichen vom Geschriebenen ab:</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1 weitere)</translation>
    </message>
    <message>
        <source>%1 TV and %2 radio channels, version %3</source>
        <translation>%1 TV- und %2 Radiokanäle, Version %3</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s user data</source>
        <translation>Benutzerdaten des Receivers werden gesichert</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s default data</source>
        <translation>Standarddaten des Receivers werden gesichert</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Schreiben…</translation>
    </message>
    <message>
        <source>Reading back to verify…</source>
        <translation>Zurücklesen zur Prüfung…</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Channel number full!</source>
        <translation>Kanalspeicher voll!</translation>
    </message>
    <message>
        <source>The lists are as they were.</source>
        <translation>Die Listen bleiben unverändert.</translation>
    </message>
    <message>
        <source>The channels are as they were.</source>
        <translation>Die Kanäle bleiben unverändert.</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Transponderspeicher voll!</translation>
    </message>
    <message>
        <source>no channel of the TV list matches the reference</source>
        <translation>Kein Kanal der TV-Liste passt zur Vorlage</translation>
    </message>
    <message>
        <source>no channel of the radio list matches the reference</source>
        <translation>Kein Kanal der Radioliste passt zur Vorlage</translation>
    </message>
    <message>
        <source>no row of the CSV matches a channel</source>
        <translation>Keine Zeile der CSV passt zu einem Kanal</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; this document has %3 already.</source>
        <translation>Version %1 speichert %2 Kanäle; dieses Dokument hat bereits %3.</translation>
    </message>
    <message>
        <source>the TV list (1..%1)</source>
        <translation>der TV-Liste (1..%1)</translation>
    </message>
    <message>
        <source>the radio list (1..%1)</source>
        <translation>der Radioliste (1..%1)</translation>
    </message>
    <message>
        <source>channels %1 are not in %2</source>
        <translation>Kanäle %1 sind nicht in %2</translation>
    </message>
    <message>
        <source>channel %1 is not in %2</source>
        <translation>Kanal %1 ist nicht in %2</translation>
    </message>
    <message>
        <source>no channel is chosen</source>
        <translation>kein Kanal ist gewählt</translation>
    </message>
    <message>
        <source>channels %1 cannot start at %2 in %3</source>
        <translation>Kanäle %1 können in %3 nicht bei %2 beginnen</translation>
    </message>
    <message>
        <source>version %1 has no favourite groups 4-6</source>
        <translation>Version %1 hat keine Favoritengruppen 4-6</translation>
    </message>
    <message>
        <source>no satellite is named &apos;%1&apos;</source>
        <translation>kein Satellit heißt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no channel to delete</source>
        <translation>kein Kanal zu löschen</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s TV list (1..%2)</source>
        <translation>Kanal %1 ist nicht in der TV-Liste der Quelle (1..%2)</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s radio list (1..%2)</source>
        <translation>Kanal %1 ist nicht in der Radioliste der Quelle (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the TV list (1..%2)</source>
        <translation>Position %1 liegt außerhalb der TV-Liste (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the radio list (1..%2)</source>
        <translation>Position %1 liegt außerhalb der Radioliste (1..%2)</translation>
    </message>
</context>
<context>
    <name>RenameTexts</name>
    <message>
        <source>renamed %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>umbenannt %1 „%2“ → „%3“</translation>
    </message>
    <message>
        <source>cut %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>gekürzt %1 „%2“ → „%3“</translation>
    </message>
    <message>
        <source>%1: %2 renamed, %3 cut</source>
        <translation>%1: %2 umbenannt, %3 gekürzt</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Geöffnete Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The file %1 is cut off.</source>
        <translation>Die Datei %1 ist abgeschnitten.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; a user-data file of its version holds %2 bytes.</source>
        <translation>Sie enthält %1 Bytes; eine Benutzerdaten-Datei ihrer Version enthält %2 Bytes.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>File %1 Opened.  Size : %2</source>
        <translation>Datei %1 geöffnet.  Größe: %2</translation>
    </message>
    <message>
        <source>Recovered the unsaved edits of %1</source>
        <translation>Die nicht gespeicherten Änderungen an %1 wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot create new file : %1</source>
        <translation>Neue Datei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>User data Unknown!</source>
        <translation>Benutzerdaten unbekannt!</translation>
    </message>
    <message>
        <source>User data 160K CRC error!</source>
        <translation>Benutzerdaten: CRC-Fehler im 160K-Block!</translation>
    </message>
    <message>
        <source>User data param2 CRC error!</source>
        <translation>Benutzerdaten: CRC-Fehler in param2!</translation>
    </message>
    <message>
        <source>User data param1 CRC error!</source>
        <translation>Benutzerdaten: CRC-Fehler in param1!</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>der Receiver</translation>
    </message>
    <message>
        <source>Got data from receiver</source>
        <translation>Daten vom Receiver empfangen</translation>
    </message>
    <message>
        <source>Recovered the unsaved data from the receiver</source>
        <translation>Die nicht gespeicherten Daten vom Receiver wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>Es ist kein Dokument geöffnet.</translation>
    </message>
    <message>
        <source>The binary file has been saved  OK</source>
        <translation>Die Binärdatei wurde erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>It holds text, not user data.</source>
        <translation>Sie enthält Text, keine Benutzerdaten.</translation>
    </message>
    <message>
        <source>%1 byte without a known version string.</source>
        <translation>%1 Byte ohne bekannte Versionskennung.</translation>
    </message>
    <message>
        <source>%1 bytes without a known version string.</source>
        <translation>%1 Bytes ohne bekannte Versionskennung.</translation>
    </message>
    <message>
        <source>%1  user data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  Benutzerdaten, Version %2, %3 TV- und %4 Radiokanäle</translation>
    </message>
    <message>
        <source>%1  default data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  Standarddaten, Version %2, %3 TV- und %4 Radiokanäle</translation>
    </message>
    <message>
        <source>The file is too long for a recovery file.</source>
        <translation>Die Datei ist zu lang für eine Wiederherstellungsdatei.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>Die Datei ist keine Wiederherstellungsdatei.</translation>
    </message>
    <message>
        <source>The recovery file names no source.</source>
        <translation>Die Wiederherstellungsdatei nennt keine Quelle.</translation>
    </message>
    <message>
        <source>The recovery file is damaged.</source>
        <translation>Die Wiederherstellungsdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The recovery file is cut off.</source>
        <translation>Die Wiederherstellungsdatei ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The recovery file cannot be read.</source>
        <translation>Die Wiederherstellungsdatei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Germam</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Portuguses</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Chinese(GB)</source>
        <translation>Chinesisch (GB)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>OSD-Sprache</translation>
    </message>
    <message>
        <source>Audio 1st Language</source>
        <translation>1. Audiosprache</translation>
    </message>
    <message>
        <source>Audio 2st Language</source>
        <translation>2. Audiosprache</translation>
    </message>
    <message>
        <source>Audio 3st Language</source>
        <translation>3. Audiosprache</translation>
    </message>
    <message>
        <source>Audio 4st Language</source>
        <translation>4. Audiosprache</translation>
    </message>
    <message>
        <source>OSD Color</source>
        <translation>OSD-Farbe</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wein</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>LNB-Versorgung</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Bildformat</translation>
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
        <translation>Videoausgang</translation>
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
        <translation>TV-Norm</translation>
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
        <translation>Starten mit</translation>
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
        <translation>UHF-Norm</translation>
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
        <translation>Programmart</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Installationssperre</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Delete %1 Channel</source>
        <translation>%1 Kanal löschen</translation>
    </message>
    <message>
        <source>Delete %1 Channels</source>
        <translation>%1 Kanäle löschen</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channel</source>
        <translation>Kennzeichen von %1 Kanal setzen</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channels</source>
        <translation>Kennzeichen von %1 Kanälen setzen</translation>
    </message>
    <message>
        <source>Sort By Name (A-Z)</source>
        <translation>Nach Name sortieren (A-Z)</translation>
    </message>
    <message>
        <source>Sort By Name (Z-A)</source>
        <translation>Nach Name sortieren (Z-A)</translation>
    </message>
    <message>
        <source>Sort By Lock</source>
        <translation>Nach Sperre sortieren</translation>
    </message>
    <message>
        <source>Sort By Antenna</source>
        <translation>Nach Antenne sortieren</translation>
    </message>
    <message>
        <source>Sort By Transponder</source>
        <translation>Nach Transponder sortieren</translation>
    </message>
    <message>
        <source>Sort By Fav%1</source>
        <translation>Nach Fav%1 sortieren</translation>
    </message>
    <message>
        <source>Change Fav%1 Name</source>
        <translation>Name von Fav%1 ändern</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanal löschen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanal verschieben</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Move %1 Channels</source>
        <translation>%1 Kanäle verschieben</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanal bearbeiten</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Antenne bearbeiten</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Satellitennamen bearbeiten</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Fix Data</source>
        <translation>Daten korrigieren</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Copy %1 Channel</source>
        <translation>%1 Kanal kopieren</translation>
    </message>
    <message>
        <source>Copy %1 Channels</source>
        <translation>%1 Kanäle kopieren</translation>
    </message>
    <message>
        <source>Rename %1 Channel</source>
        <translation>%1 Kanal umbenennen</translation>
    </message>
    <message>
        <source>Rename %1 Channels</source>
        <translation>%1 Kanäle umbenennen</translation>
    </message>
</context>
<context>
    <name>ToolTexts</name>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 deleted</source>
        <translation>%1: %2 zugeordnet (%3 nach Programm, %4 nach Name), %5 gelöscht</translation>
    </message>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 not in the reference</source>
        <translation>%1: %2 zugeordnet (%3 nach Programm, %4 nach Name), %5 nicht in der Vorlage</translation>
    </message>
    <message>
        <source>%1 channel record changed</source>
        <translation>%1 Kanaleintrag geändert</translation>
    </message>
    <message>
        <source>%1 channel records changed</source>
        <translation>%1 Kanaleinträge geändert</translation>
    </message>
    <message>
        <source>row %1: no channel &quot;%2&quot;%3</source>
        <translation>Zeile %1: kein Kanal &quot;%2&quot;%3</translation>
    </message>
    <message>
        <source>row %1: invalid %2 &quot;%3&quot;</source>
        <translation>Zeile %1: ungültiges %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>favourite groups 4-6 ignored: version %1 has none</source>
        <translation>Favoritengruppen 4-6 ignoriert: Version %1 hat keine</translation>
    </message>
    <message>
        <source>Transponders: %1 added, %2 updated</source>
        <translation>Transponder: %1 hinzugefügt, %2 aktualisiert</translation>
    </message>
    <message>
        <source>No transponder added or updated.</source>
        <translation>Kein Transponder hinzugefügt oder aktualisiert.</translation>
    </message>
    <message>
        <source>line %1: skipped: %2</source>
        <translation>Zeile %1: übersprungen: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>invalid %1 &quot;%2&quot;</source>
        <translation>ungültiges %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>frequency %1 MHz is above 65535</source>
        <translation>Frequenz %1 MHz liegt über 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is above 65535</source>
        <translation>Symbolrate %1 kS/s liegt über 65535</translation>
    </message>
    <message>
        <source>updated transponder %1: %2 symbol rate %3 -&gt; %4</source>
        <translation>Transponder %1 aktualisiert: %2 Symbolrate %3 -&gt; %4</translation>
    </message>
    <message>
        <source>differs transponder %1: %2 symbol rate %3 -&gt; %4 (not changed without --update-sr)</source>
        <translation>Transponder %1 weicht ab: %2 Symbolrate %3 -&gt; %4 (ohne --update-sr nicht geändert)</translation>
    </message>
    <message>
        <source>line %1: not added: %2 (Transponder data full!)</source>
        <translation>Zeile %1: nicht hinzugefügt: %2 (Transponderspeicher voll!)</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>Transponder %1 hinzugefügt: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cannot be stored in a channel name, kept as &quot;?&quot;</source>
        <translation>Zeile %1: &quot;%2&quot; kann nicht in einem Kanalnamen gespeichert werden, als &quot;?&quot; behalten</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cut to &quot;%3&quot;</source>
        <translation>Zeile %1: &quot;%2&quot; gekürzt auf &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Read default from receiver</source>
        <translation>Standarddaten vom Receiver lesen</translation>
    </message>
    <message>
        <source>Read user data from receiver</source>
        <translation>Benutzerdaten vom Receiver lesen</translation>
    </message>
    <message>
        <source>Write default to receiver</source>
        <translation>Standarddaten zum Receiver schreiben</translation>
    </message>
    <message>
        <source>Write user data to receiver</source>
        <translation>Benutzerdaten zum Receiver schreiben</translation>
    </message>
    <message>
        <source>Read software version from receiver</source>
        <translation>Softwareversion vom Receiver lesen</translation>
    </message>
    <message>
        <source>Commnunication time out!</source>
        <translation>Zeitüberschreitung bei der Kommunikation!</translation>
    </message>
    <message>
        <source>Data write OK</source>
        <translation>Daten erfolgreich geschrieben</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced no data.</source>
        <translation>Daten vom Receiver unbrauchbar: Der Receiver hat keine Daten angekündigt.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced %1 bytes, at most %2 fit.</source>
        <translation>Daten vom Receiver unbrauchbar: Der Receiver hat %1 Bytes angekündigt, höchstens %2 passen.</translation>
    </message>
    <message>
        <source>Data from receiver incomplete: %1 of %2 bytes received.</source>
        <translation>Daten vom Receiver unvollständig: %1 von %2 Bytes empfangen.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: more than %1 bytes sent.</source>
        <translation>Daten vom Receiver unbrauchbar: mehr als %1 Bytes gesendet.</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Rechte Maustaste: Bearbeitungsmenü, Doppelklick mit der linken Maustaste: Kanal bearbeiten</translation>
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
        <translation>TV gesamt:</translation>
    </message>
    <message>
        <source>Total Radio :</source>
        <translation>Radio gesamt:</translation>
    </message>
    <message>
        <source>All Channel :</source>
        <translation>Alle Kanäle:</translation>
    </message>
    <message>
        <source>&amp;Edit This Channel</source>
        <translation>Diesen Kanal &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add a New Channel</source>
        <translation>Neuen Kanal &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete This Channel</source>
        <translation>Diesen Kanal &amp;löschen</translation>
    </message>
    <message>
        <source>Move &amp;Mark</source>
        <translation>Zum Verschieben &amp;markieren</translation>
    </message>
    <message>
        <source>Move &amp;Cancel</source>
        <translation>Verschieben &amp;abbrechen</translation>
    </message>
    <message>
        <source>Move &amp;Here</source>
        <translation>Hierher &amp;verschieben</translation>
    </message>
    <message>
        <source>Move To &amp;Number...</source>
        <translation>Auf &amp;Nummer verschieben...</translation>
    </message>
    <message>
        <source>Set F&amp;lags...</source>
        <translation>&amp;Kennzeichen setzen...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>S&amp;ortieren</translation>
    </message>
    <message>
        <source>By Program Name(A-Z)</source>
        <translation>Nach Programmname (A-Z)</translation>
    </message>
    <message>
        <source>By Program Name(Z-A)</source>
        <translation>Nach Programmname (Z-A)</translation>
    </message>
    <message>
        <source>By Fav1</source>
        <translation>Nach Fav1</translation>
    </message>
    <message>
        <source>By Fav2</source>
        <translation>Nach Fav2</translation>
    </message>
    <message>
        <source>By Fav3</source>
        <translation>Nach Fav3</translation>
    </message>
    <message>
        <source>By Fav4</source>
        <translation>Nach Fav4</translation>
    </message>
    <message>
        <source>By Fav5</source>
        <translation>Nach Fav5</translation>
    </message>
    <message>
        <source>By Fav6</source>
        <translation>Nach Fav6</translation>
    </message>
    <message>
        <source>By Ant</source>
        <translation>Nach Antenne</translation>
    </message>
    <message>
        <source>By Tp</source>
        <translation>Nach Transponder</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>Nach Sperre</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>&amp;Delete Those Channel</source>
        <translation>Diese Kanäle &amp;löschen</translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Diesen Kanal löschen?</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 bis %1</translation>
    </message>
    <message>
        <source>Move to channel number (%1):</source>
        <translation>Auf Kanalnummer verschieben (%1):</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>„%1“ ist keine Kanalnummer von %2.</translation>
    </message>
    <message>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>Nach Name sortiert. Radionamen werden in Großbuchstaben gespeichert.</translation>
    </message>
    <message>
        <source>Program Name(Z/A)</source>
        <translation>Programmname (Z/A)</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Programmname (A/Z)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>Name oder Kanalnummer; Eingabe oder F3: weiter, Umschalt+F3: zurück, Esc: schließen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach ob&amp;en verschieben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten verschieben</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>An den Anfan&amp;g verschieben</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>An das En&amp;de verschieben</translation>
    </message>
    <message>
        <source>Clear the filter to move or sort channels</source>
        <translation>Filter löschen, um Kanäle zu verschieben oder zu sortieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>%1 von %2 Kanälen angezeigt</translation>
    </message>
    <message>
        <source>Clear the filter (Esc) to move channels.</source>
        <translation>Filter löschen (Esc), um Kanäle zu verschieben.</translation>
    </message>
    <message>
        <source>Nothing to change: every box is as the marked channels are.</source>
        <translation>Nichts zu ändern: Jedes Feld entspricht den markierten Kanälen.</translation>
    </message>
    <message>
        <source>&amp;Rename Channels...</source>
        <translation>Kanäle umbenennen...</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>Rechte Maustaste: Bearbeitungsmenü, Doppelklick mit der linken Maustaste: Antenne bearbeiten</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>Rechte Maustaste: Bearbeitungsmenü, Doppelklick mit der linken Maustaste: Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Rechte Maustaste: Bearbeitungsmenü, Doppelklick mit der linken Maustaste: Kanal bearbeiten</translation>
    </message>
    <message>
        <source> Antenna </source>
        <translation> Antenne </translation>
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
        <translation>Antennendaten bearbeiten</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Satellitennamen bearbeiten</translation>
    </message>
    <message>
        <source>Add a new transponder</source>
        <translation>Neuen Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit this transponder</source>
        <translation>Diesen Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Detete this transponder</source>
        <translation>Diesen Transponder löschen</translation>
    </message>
    <message>
        <source>Add a new channel</source>
        <translation>Neuen Kanal hinzufügen</translation>
    </message>
    <message>
        <source>Edit This Channel</source>
        <translation>Diesen Kanal bearbeiten</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Neuen Kanal hinzufügen</translation>
    </message>
    <message>
        <source>Delete This Channel</source>
        <translation>Diesen Kanal löschen</translation>
    </message>
    <message>
        <source>Transponder [ %1 ] </source>
        <translation>Transponder [ %1 ] </translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Diesen Kanal löschen?</translation>
    </message>
    <message>
        <source>Confirm to delete this transponder</source>
        <translation>Diesen Transponder wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelFilterBar</name>
    <message>
        <source>Shows only the channels whose name contains this text, or the channel of this number; Esc clears the filter</source>
        <translation>Zeigt nur die Kanäle, deren Name diesen Text enthält, oder den Kanal mit dieser Nummer; Esc löscht den Filter</translation>
    </message>
    <message>
        <source>Only the channels of this satellite</source>
        <translation>Nur die Kanäle dieses Satelliten</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Alle Satelliten</translation>
    </message>
    <message>
        <source>Free or scrambled</source>
        <translation>Frei/verschl.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Only the locked channels</source>
        <translation>Nur die gesperrten Kanäle</translation>
    </message>
    <message>
        <source>Only the channels of a favourite group, or of none</source>
        <translation>Nur die Kanäle einer Favoritengruppe oder keiner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Show every channel (Esc)</source>
        <translation>Alle Kanäle zeigen (Esc)</translation>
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
        <source>Filter: name or number</source>
        <translation>Filter: Name oder Nummer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Any group</source>
        <translation>Jede Gruppe</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Keine Gruppe</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelListPrint</name>
    <message>
        <source>TV channels</source>
        <translation>TV-Programme</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Radioprogramme</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Favoritengruppen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Receiver-Daten</translation>
    </message>
    <message>
        <source>The list has no channels to print.</source>
        <translation>Die Liste enthält keine Programme zum Drucken.</translation>
    </message>
    <message>
        <source>Print the %1 marked channels or all %2 channels of the list?</source>
        <translation>Die %1 markierten Programme oder alle %2 Programme der Liste drucken?</translation>
    </message>
    <message>
        <source>Marked Channels</source>
        <translation>Markierte Programme</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>%1 Programme in %2 geschrieben</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>channels printed of the list&apos;s</comment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Preparing the pages of the list...</source>
        <translation>Die Seiten der Liste werden vorbereitet...</translation>
    </message>
    <message>
        <source>Export the %1 marked channels or all of them?</source>
        <translation>Die %1 markierten Programme oder alle exportieren?</translation>
    </message>
    <message>
        <source>Export PDF cancelled: no file written.</source>
        <translation>PDF-Export abgebrochen: keine Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <source>Check Data</source>
        <translation>Daten prüfen</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>Kürzt PIDs über 8191 auf 13 Bit und löscht Anbieternummern, für die das Dokument keinen Anbieter hat</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>„%1“ ist nicht in der Liste.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>Alle Änderungen</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Satellites and antennas</source>
        <translation>Satelliten und Antennen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
    <message>
        <source>%1 of %2 differences</source>
        <translation>%1 von %2 Unterschieden</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <source>Delete Channels</source>
        <translation>Kanäle löschen</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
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
        <translation>Zu löschende Kanäle</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>On satellite</source>
        <translation>Auf Satellit</translation>
    </message>
    <message>
        <source>Without a name</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>Duplicates (later copies)</source>
        <translation>Doppelte (spätere Kopien)</translation>
    </message>
    <message>
        <source>No channel would go.</source>
        <translation>Kein Kanal würde gelöscht.</translation>
    </message>
    <message>
        <source>1 channel would go:</source>
        <translation>1 Kanal würde gelöscht:</translation>
    </message>
    <message>
        <source>%1 channels would go:</source>
        <translation>%1 Kanäle würden gelöscht:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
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
        <translation>Doppelte suchen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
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
        <translation>Programm-Nr.</translation>
    </message>
    <message>
        <source>Delete Later Copies</source>
        <translation>Spätere Kopien löschen</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>Keine doppelten Kanäle.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 Gruppe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 Gruppen</translation>
    </message>
    <message>
        <source>1 later copy</source>
        <translation>1 spätere Kopie</translation>
    </message>
    <message>
        <source>%1 later copies</source>
        <translation>%1 spätere Kopien</translation>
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
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Channel lists</source>
        <translation>Kanallisten</translation>
    </message>
    <message>
        <source>Satellite lists</source>
        <translation>Satellitenlisten</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Reihenfolge übernehmen von</translation>
    </message>
    <message>
        <source>Channels that are not in the reference:</source>
        <translation>Kanäle, die nicht in der Referenz stehen:</translation>
    </message>
    <message>
        <source>Keep them after the matched channels</source>
        <translation>Hinter den gefundenen Kanälen behalten</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <source>The rows of the CSV name channels of:</source>
        <translation>Die Zeilen der CSV-Datei gehören zur:</translation>
    </message>
    <message>
        <source>The TV list</source>
        <translation>TV-Liste</translation>
    </message>
    <message>
        <source>The radio list</source>
        <translation>Radioliste</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>TV deleted: %1</source>
        <translation>TV gelöscht: %1</translation>
    </message>
    <message>
        <source>TV not in the reference: %1</source>
        <translation>TV nicht in der Referenz: %1</translation>
    </message>
    <message>
        <source>Radio deleted: %1</source>
        <translation>Radio gelöscht: %1</translation>
    </message>
    <message>
        <source>Radio not in the reference: %1</source>
        <translation>Radio nicht in der Referenz: %1</translation>
    </message>
    <message>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>TV-Referenzzeilen ohne passenden Kanal: %1</translation>
    </message>
    <message>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>Radio-Referenzzeilen ohne passenden Kanal: %1</translation>
    </message>
    <message>
        <source>The current antenna has no satellite.</source>
        <translation>Die aktuelle Antenne hat keinen Satelliten.</translation>
    </message>
    <message>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>Wählen Sie auf der ersten Seite eine Antenne mit Satellit.</translation>
    </message>
    <message>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>Die Datei enthält kein &lt;sat&gt;.</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>Transponders for satellite %1 from:</source>
        <translation>Transponder für Satellit %1 aus:</translation>
    </message>
    <message>
        <source>Update symbol rates</source>
        <translation>Symbolraten aktualisieren</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Stopped: the serial port went away.</source>
        <translation>Angehalten: Die serielle Schnittstelle ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>Die Übertragung wurde angehalten; das Dokument ist unverändert.</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>der Receiver</translation>
    </message>
    <message>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>OK schreibt die Kanäle, die hineinpassen; Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>Die Daten des Receivers konnten nicht gesichert werden.</translation>
    </message>
    <message>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>OK schreibt ohne Sicherung; Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <source>Written to the receiver: %1</source>
        <translation>Zum Receiver geschrieben: %1</translation>
    </message>
    <message>
        <source>; %1 channels left out</source>
        <translation>; %1 Kanäle ausgelassen</translation>
    </message>
    <message>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>Das Zurücklesen wurde abgebrochen; die geschriebenen Daten wurden nicht geprüft.</translation>
    </message>
    <message>
        <source>The written data could not be read back: %1</source>
        <translation>Die geschriebenen Daten konnten nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>Kept in the backup folder:
written: %1
read back: %2
</source>
        <translation>Im Sicherungsordner abgelegt:
geschrieben: %1
zurückgelesen: %2
</translation>
    </message>
    <message>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>Die geschriebenen und die zurückgelesenen Daten konnten nicht in %1 abgelegt werden.
</translation>
    </message>
    <message>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>Schreiben Sie die Daten erneut oder spielen Sie mit Aktionen › Aus Sicherung wiederherstellen eine Sicherung zurück.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>Das Schreiben wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The receiver may now hold incomplete data.</source>
        <translation>Der Receiver enthält jetzt möglicherweise unvollständige Daten.</translation>
    </message>
    <message>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>Schreiben nicht abgeschlossen: Der Receiver enthält möglicherweise unvollständige Daten.</translation>
    </message>
    <message>
        <source>Write the data again before the receiver is used.</source>
        <translation>Schreiben Sie die Daten erneut, bevor der Receiver benutzt wird.</translation>
    </message>
    <message>
        <source>There is no backup in %1.</source>
        <translation>In %1 gibt es keine Sicherung.</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backup to write to the receiver:</source>
        <translation>Sicherung, die zum Receiver geschrieben wird:</translation>
    </message>
    <message>
        <source>Nothing was sent to the receiver.</source>
        <translation>Es wurde nichts an den Receiver gesendet.</translation>
    </message>
    <message>
        <source>The list has 1 problem that can make the receiver show or tune channels wrongly:</source>
        <translation>Die Liste hat 1 Problem, durch das der Receiver Kanäle falsch anzeigen oder einstellen kann:</translation>
    </message>
    <message>
        <source>The list has %1 problems that can make the receiver show or tune channels wrongly:</source>
        <translation>Die Liste hat %1 Probleme, durch die der Receiver Kanäle falsch anzeigen oder einstellen kann:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Check Data...</source>
        <translation>Daten prüfen...</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Trotzdem schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Write the default data (1 channel) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Die Standarddaten (1 Kanal) zum Receiver schreiben? Sie ersetzen die Liste, zu der der Receiver beim Zurücksetzen auf Werkseinstellungen zurückkehrt.</translation>
    </message>
    <message>
        <source>Write the default data (%1 channels) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Die Standarddaten (%1 Kanäle) zum Receiver schreiben? Sie ersetzen die Liste, zu der der Receiver beim Zurücksetzen auf Werkseinstellungen zurückkehrt.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Reconnect the receiver, then press OK to write back the backup of %1 taken before the write.</source>
        <translation>Schließen Sie den Receiver wieder an; OK spielt dann die vor dem Schreiben angelegte Sicherung vom %1 zurück.</translation>
    </message>
    <message>
        <source>Press OK to write back the backup of %1 taken before the write.</source>
        <translation>OK spielt die vor dem Schreiben angelegte Sicherung vom %1 zurück.</translation>
    </message>
    <message>
        <source>Cancel keeps that backup for Actions › Restore From Backup...</source>
        <translation>Abbrechen behält diese Sicherung für Aktionen › Aus Sicherung wiederherstellen...</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <source>Receiver data</source>
        <translation>Receiver-Daten</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Die nicht gespeicherten Änderungen an %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1?</source>
        <translation>Die nicht gespeicherten Änderungen an %1 verwerfen?</translation>
    </message>
</context>
<context>
    <name>vantor::RenameDialog</name>
    <message>
        <source>Rename Channels</source>
        <translation>Kanäle umbenennen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (\1 in the replacement)</source>
        <translation>Regulärer Ausdr&amp;uck (\1 im Ersatz)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole name</source>
        <translation>&amp;Ganzer Name</translation>
    </message>
    <message>
        <source>Remove p&amp;refix:</source>
        <translation>Präfi&amp;x entfernen:</translation>
    </message>
    <message>
        <source>&amp;Add prefix:</source>
        <translation>Präfix &amp;hinzufügen:</translation>
    </message>
    <message>
        <source>Remove s&amp;uffix:</source>
        <translation>Suffi&amp;x entfernen:</translation>
    </message>
    <message>
        <source>A&amp;dd suffix:</source>
        <translation>Suffix hin&amp;zufügen:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Jedes Wort Groß</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>Ca&amp;se:</source>
        <translation>Schrei&amp;bweise:</translation>
    </message>
    <message>
        <source>&amp;Trim and squeeze spaces</source>
        <translation>Leerzeichen &amp;kürzen und zusammenfassen</translation>
    </message>
    <message>
        <source>The text to find is not a regular expression: %1</source>
        <translation>Der Suchtext ist kein regulärer Ausdruck: %1</translation>
    </message>
    <message>
        <source>%1 names stay as they are and are not listed.</source>
        <translation>%1 Namen bleiben, wie sie sind, und werden nicht aufgeführt.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
</context>
<context>
    <name>vantor::RenamePreviewModel</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>cut to %1 characters</source>
        <translation>auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>stored as ?: %1</source>
        <translation>als ? gespeichert: %1</translation>
    </message>
    <message>
        <source>another channel of its transponder has this name</source>
        <translation>ein anderer Kanal seines Transponders hat diesen Namen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name now</source>
        <translation>Name jetzt</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>Name danach</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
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
        <translation>Kennzeichen setzen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>Gefüllt: bleibt bei jedem Kanal, wie es ist. Angehakt: setzen. Leer: löschen.</translation>
    </message>
    <message>
        <source>Channel %1 of the TV list</source>
        <translation>Kanal %1 der TV-Liste</translation>
    </message>
    <message>
        <source>Channel %1 of the radio list</source>
        <translation>Kanal %1 der Radioliste</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>Kanäle %1 bis %2 der TV-Liste</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>Kanäle %1 bis %2 der Radioliste</translation>
    </message>
    <message>
        <source>%1 shown channels of the TV list, %2 to %3</source>
        <translation>%1 angezeigte Kanäle der TV-Liste, %2 bis %3</translation>
    </message>
    <message>
        <source>%1 shown channels of the radio list, %2 to %3</source>
        <translation>%1 angezeigte Kanäle der Radioliste, %2 bis %3</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <source>Data Version :</source>
        <translation>Datenversion:</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>UHF Channel</source>
        <translation>UHF-Kanal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Current TV CH</source>
        <translation>Aktueller TV-Kanal</translation>
    </message>
    <message>
        <source>Current Radio CH</source>
        <translation>Aktueller Radiokanal</translation>
    </message>
    <message>
        <source>Total Channel</source>
        <translation>Kanäle gesamt</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Programmart</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Installationssperre</translation>
    </message>
    <message>
        <source>TV Group Name</source>
        <translation>TV-Gruppenname</translation>
    </message>
    <message>
        <source>Radio Group Name</source>
        <translation>Radio-Gruppenname</translation>
    </message>
    <message>
        <source>Fav%1 Name</source>
        <translation>Name Fav%1</translation>
    </message>
</context>
<context>
    <name>vantor::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>vantor::SourceListPane</name>
    <message>
        <source>Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)</source>
        <translation>Markierte Kanäle auf die Liste ziehen oder „In Liste kopieren“ drücken (Strg+Umschalt+C)</translation>
    </message>
    <message>
        <source>Close the source list</source>
        <translation>Quellliste schließen</translation>
    </message>
    <message>
        <source>Copy to &amp;List</source>
        <translation>In &amp;Liste kopieren</translation>
    </message>
    <message>
        <source>Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)</source>
        <translation>Die markierten Kanäle hinter die hervorgehobene Zeile der Liste kopieren (Strg+Umschalt+C)</translation>
    </message>
    <message>
        <source>Copy &amp;Missing</source>
        <translation>&amp;Fehlende kopieren</translation>
    </message>
    <message>
        <source>Copy every channel the list does not have to its end</source>
        <translation>Alle Kanäle, die der Liste fehlen, an ihr Ende kopieren</translation>
    </message>
    <message>
        <source>Copy Channels</source>
        <translation>Kanäle kopieren</translation>
    </message>
    <message>
        <source>%1 of the marked channels are in the list already.</source>
        <translation>%1 der markierten Kanäle sind bereits in der Liste.</translation>
    </message>
    <message>
        <source>Copy Again</source>
        <translation>Erneut kopieren</translation>
    </message>
    <message>
        <source>Skip Them</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Receiver-Daten</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Öffnen ...</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;Speichern ...</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Close ...</source>
        <translation>S&amp;chließen ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Kanal</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>&amp;Read From Receiver</source>
        <translation>Vom Receiver &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Default Data</source>
        <translation>&amp;Standarddaten</translation>
    </message>
    <message>
        <source>&amp;User Data</source>
        <translation>&amp;Benutzerdaten</translation>
    </message>
    <message>
        <source>&amp;Write To Receiver</source>
        <translation>Zum Receiver &amp;schreiben</translation>
    </message>
    <message>
        <source>Restore From &amp;Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Apply Or&amp;der From...</source>
        <translation>&amp;Reihenfolge übernehmen von...</translation>
    </message>
    <message>
        <source>&amp;Import From CSV...</source>
        <translation>Aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>Mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>Transponder &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Öffnen ...</translation>
    </message>
    <message>
        <source>Close ...</source>
        <translation>Schließen ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Speichern ...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Read Default Data From Reciver</source>
        <translation>Standarddaten vom Receiver lesen</translation>
    </message>
    <message>
        <source>Write Default Data To Receiver</source>
        <translation>Standarddaten zum Receiver schreiben</translation>
    </message>
    <message>
        <source>Read User Data From Receiver</source>
        <translation>Benutzerdaten vom Receiver lesen</translation>
    </message>
    <message>
        <source>Write User Data To Reciver</source>
        <translation>Benutzerdaten zum Receiver schreiben</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Antenna+TP+Channel</source>
        <translation>Antenne+TP+Kanal</translation>
    </message>
    <message>
        <source>All Channel Edit</source>
        <translation>Alle Kanäle bearbeiten</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>Backup: </source>
        <translation>Sicherung: </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Delete Channels...</source>
        <translation>Kanäle &amp;löschen...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>&amp;Doppelte suchen</translation>
    </message>
    <message>
        <source>&amp;Check Data</source>
        <translation>Daten &amp;prüfen</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>TV %1 · Radio %2 · %3 free</source>
        <translation>TV %1 · Radio %2 · %3 frei</translation>
    </message>
    <message>
        <source>%1 of %2 transponders</source>
        <translation>%1 von %2 Transpondern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels From...</source>
        <translation>Kanäle &amp;kopieren aus...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <source>Antenna Edit</source>
        <translation>Antenne bearbeiten</translation>
    </message>
    <message>
        <source>Antenna No</source>
        <translation>Antennen-Nr.</translation>
    </message>
    <message>
        <source>Ant Type</source>
        <translation>Antennentyp</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>LNB Tpye</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>LNB Frequency 1</source>
        <translation>LNB-Frequenz 1</translation>
    </message>
    <message>
        <source>LNB Frequency 2</source>
        <translation>LNB-Frequenz 2</translation>
    </message>
    <message>
        <source>22KHz Tone</source>
        <translation>22KHz-Ton</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Satellitennamen bearbeiten</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Satellitenname</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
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
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Transponderspeicher voll!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <source>Edit Channel</source>
        <translation>Kanal bearbeiten</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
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
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>Program Number</source>
        <translation>Programmnummer</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <source> Antenna ID</source>
        <translation> Antennen-ID</translation>
    </message>
    <message>
        <source> Satelite Name</source>
        <translation> Satellitenname</translation>
    </message>
    <message>
        <source> Transpoder ID</source>
        <translation> Transponder-ID</translation>
    </message>
    <message>
        <source> Provider Name</source>
        <translation> Anbietername</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Antenna %1 has no satellite: the receiver cannot tune this channel. Store it anyway?</source>
        <translation>Antenne %1 hat keinen Satelliten: Der Receiver kann diesen Kanal nicht empfangen. Trotzdem speichern?</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 Baud</translation>
    </message>
    <message>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 von %2 Bytes, %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <source>About Vantor</source>
        <translation>Über Vantor</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Version 1.3</translation>
    </message>
    <message>
        <source>For IRD Sattilite Data Editor</source>
        <translation>Editor für IRD-Satellitendaten</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>COM-Port wählen</translation>
    </message>
    <message>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>Vor dem Schreiben die Daten des Receivers sichern</translation>
    </message>
    <message>
        <source>Read the data back after writing and compare</source>
        <translation>Nach dem Schreiben die Daten zurücklesen und vergleichen</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
