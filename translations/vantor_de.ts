<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConfirmationTexts</name>
    <message>
        <location filename="../src/mainwindow/confirmation_texts.cpp" line="18"/>
        <source>1 channel</source>
        <translation>1 Kanal</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/confirmation_texts.cpp" line="19"/>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/confirmation_texts.cpp" line="35"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/confirmation_texts.cpp" line="38"/>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/confirmation_texts.cpp" line="46"/>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>Kein Kanal dieser Antenne nutzt diesen Transponder.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/confirmation_texts.cpp" line="48"/>
        <source>%1 of this antenna go with it.</source>
        <translation>Mit ihm werden gelöscht: %1 dieser Antenne.</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="18"/>
        <location filename="../src/mainwindow/document_files.cpp" line="21"/>
        <source>Binary files</source>
        <translation>Binärdateien</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="25"/>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>Diese Datei wurde geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="29"/>
        <source>Opened file not found : %1</source>
        <translation>Geöffnete Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="63"/>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: Nur .bin-Dateien enthalten Benutzerdaten.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="99"/>
        <source>Got data from receiver</source>
        <translation>Daten vom Receiver empfangen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="115"/>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="125"/>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>OK speichert die Kanäle, die hineinpassen; Abbrechen speichert nichts.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="136"/>
        <source>Choose another folder or name.</source>
        <translation>Wählen Sie einen anderen Ordner oder Namen.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_files.cpp" line="137"/>
        <source>Save it elsewhere with Save As.</source>
        <translation>Speichern Sie sie mit „Speichern unter“ an anderer Stelle.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <location filename="../src/image/field_texts.cpp" line="8"/>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="9"/>
        <source>DiSEqC 1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="14"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="15"/>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="20"/>
        <location filename="../src/image/field_texts.cpp" line="28"/>
        <location filename="../src/image/field_texts.cpp" line="39"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="21"/>
        <source>0 KHz</source>
        <translation>0 KHz</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="22"/>
        <source>22 KHz</source>
        <translation>22 KHz</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="28"/>
        <location filename="../src/image/field_texts.cpp" line="47"/>
        <source>Port A</source>
        <translation>Port A</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="29"/>
        <location filename="../src/image/field_texts.cpp" line="48"/>
        <source>Port B</source>
        <translation>Port B</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="29"/>
        <location filename="../src/image/field_texts.cpp" line="48"/>
        <source>Port C</source>
        <translation>Port C</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="30"/>
        <location filename="../src/image/field_texts.cpp" line="49"/>
        <source>Port D</source>
        <translation>Port D</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="40"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="41"/>
        <source> ON</source>
        <translation> EIN</translation>
    </message>
    <message>
        <location filename="../src/image/field_texts.cpp" line="47"/>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <location filename="../src/image/listed_channels.cpp" line="22"/>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <location filename="../src/image/listed_channels.cpp" line="22"/>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
</context>
<context>
    <name>GridTexts</name>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="63"/>
        <source>Program No</source>
        <translation>Programm-Nr.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="63"/>
        <source> V. Pid</source>
        <translation> V-PID</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="63"/>
        <source> A. Pid</source>
        <translation> A-PID</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="64"/>
        <source>Pcr Pid</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="64"/>
        <source>TTX Pid</source>
        <translation>TTX-PID</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="64"/>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="65"/>
        <source>FAV 1</source>
        <translation>FAV 1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="65"/>
        <source>FAV 2</source>
        <translation>FAV 2</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="65"/>
        <source>FAV 3</source>
        <translation>FAV 3</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="66"/>
        <source>FAV 4</source>
        <translation>FAV 4</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="66"/>
        <source>FAV 5</source>
        <translation>FAV 5</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="66"/>
        <source>FAV 6</source>
        <translation>FAV 6</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="73"/>
        <location filename="../src/mainwindow/grid_texts.cpp" line="80"/>
        <location filename="../src/mainwindow/grid_texts.cpp" line="85"/>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="73"/>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="74"/>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="74"/>
        <source>LNB Freq 1/2</source>
        <translation>LNB-Freq. 1/2</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="75"/>
        <source>22K</source>
        <translation>22K</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="75"/>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="76"/>
        <source>Antenna Type</source>
        <translation>Antennentyp</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="80"/>
        <source> Freq.</source>
        <translation> Freq.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="80"/>
        <location filename="../src/mainwindow/grid_texts.cpp" line="93"/>
        <source> SR</source>
        <translation> SR</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="81"/>
        <source> Polar</source>
        <translation> Polar.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="81"/>
        <source> TP Id</source>
        <translation> TP-ID</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="85"/>
        <source>Program Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="86"/>
        <source>CH No.</source>
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="91"/>
        <source>CH No</source>
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="91"/>
        <source>Program Name(A/Z)</source>
        <translation>Programmname (A/Z)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="92"/>
        <source> Ant.</source>
        <translation> Ant.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="92"/>
        <source>  Satellite</source>
        <translation>  Satellit</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="93"/>
        <source>TP Id</source>
        <translation>TP-ID</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="93"/>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="94"/>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="95"/>
        <source>Skip</source>
        <translation>Übersp.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="96"/>
        <source>Scrambled</source>
        <translation>Verschl.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grid_texts.cpp" line="97"/>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <location filename="../src/dialogs/number_fields.cpp" line="8"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location filename="../src/dialogs/number_fields.cpp" line="12"/>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>„%1“ liegt außerhalb des Bereichs: 0 bis %2</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <location filename="../src/image/default_data.h" line="30"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_texts.cpp" line="18"/>
        <source>The serial port %1 is gone: %2</source>
        <translation>Die serielle Schnittstelle %1 ist nicht mehr vorhanden: %2</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_texts.cpp" line="24"/>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>Version %1 speichert %2 Kanäle; %3 Kanäle dieses Dokuments werden nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <location filename="../src/session/channel_edits.cpp" line="49"/>
        <source>Channel number full!</source>
        <translation>Kanalspeicher voll!</translation>
    </message>
    <message>
        <location filename="../src/session/named_edits.cpp" line="106"/>
        <source>The lists are as they were.</source>
        <translation>Die Listen bleiben unverändert.</translation>
    </message>
    <message>
        <location filename="../src/session/named_edits.cpp" line="117"/>
        <source>The channels are as they were.</source>
        <translation>Die Kanäle bleiben unverändert.</translation>
    </message>
    <message>
        <location filename="../src/session/tuning_edits.cpp" line="48"/>
        <source>Transponder data full!</source>
        <translation>Transponderspeicher voll!</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="9"/>
        <location filename="../src/session/settings_texts.cpp" line="25"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="10"/>
        <location filename="../src/session/settings_texts.cpp" line="28"/>
        <source>Germam</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="11"/>
        <location filename="../src/session/settings_texts.cpp" line="31"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="12"/>
        <location filename="../src/session/settings_texts.cpp" line="38"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="13"/>
        <location filename="../src/session/settings_texts.cpp" line="27"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="14"/>
        <location filename="../src/session/settings_texts.cpp" line="40"/>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="15"/>
        <location filename="../src/session/settings_texts.cpp" line="41"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="16"/>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="17"/>
        <location filename="../src/session/settings_texts.cpp" line="29"/>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="18"/>
        <location filename="../src/session/settings_texts.cpp" line="34"/>
        <source>Portuguses</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="19"/>
        <location filename="../src/session/settings_texts.cpp" line="36"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="20"/>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="21"/>
        <location filename="../src/session/settings_texts.cpp" line="42"/>
        <source>Chinese(GB)</source>
        <translation>Chinesisch (GB)</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="22"/>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="23"/>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="24"/>
        <location filename="../src/session/settings_texts.cpp" line="33"/>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="26"/>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="30"/>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="32"/>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="35"/>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="37"/>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="39"/>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="43"/>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="44"/>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="45"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="46"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="47"/>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="71"/>
        <source>OSD Language</source>
        <translation>OSD-Sprache</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="73"/>
        <source>Audio 1st Language</source>
        <translation>1. Audiosprache</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="75"/>
        <source>Audio 2st Language</source>
        <translation>2. Audiosprache</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="77"/>
        <source>Audio 3st Language</source>
        <translation>3. Audiosprache</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="79"/>
        <source>Audio 4st Language</source>
        <translation>4. Audiosprache</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="82"/>
        <source>OSD Color</source>
        <translation>OSD-Farbe</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="83"/>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="83"/>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="84"/>
        <source>Wine</source>
        <translation>Wein</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="84"/>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="86"/>
        <source>LNB Power</source>
        <translation>LNB-Versorgung</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="89"/>
        <source>Screen Format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="90"/>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="90"/>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="93"/>
        <source>Video Output</source>
        <translation>Videoausgang</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="94"/>
        <source>CVBS</source>
        <translation>CVBS</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="94"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="97"/>
        <source>TV Type</source>
        <translation>TV-Norm</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="98"/>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="98"/>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="99"/>
        <source>PAL&amp;NTSC</source>
        <translation>PAL&amp;NTSC</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="102"/>
        <source>Start On Channel</source>
        <translation>Starten mit</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="103"/>
        <location filename="../src/session/settings_texts.cpp" line="117"/>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="103"/>
        <location filename="../src/session/settings_texts.cpp" line="117"/>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="110"/>
        <source>UHF Standard</source>
        <translation>UHF-Norm</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="111"/>
        <source>NTSC M</source>
        <translation>NTSC M</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="112"/>
        <source>PAL G</source>
        <translation>PAL G</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="112"/>
        <source>PAL I</source>
        <translation>PAL I</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="113"/>
        <source>PAL K</source>
        <translation>PAL K</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="116"/>
        <source>Service Type</source>
        <translation>Programmart</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="120"/>
        <source>Stand By</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="121"/>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="121"/>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="123"/>
        <source>Parent Lock</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <location filename="../src/session/settings_texts.cpp" line="125"/>
        <source>Install Lock</source>
        <translation>Installationssperre</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <location filename="../src/session/step_names.cpp" line="7"/>
        <source>Delete %1 Channel</source>
        <translation>%1 Kanal löschen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="8"/>
        <source>Delete %1 Channels</source>
        <translation>%1 Kanäle löschen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="9"/>
        <source>Set Flags of %1 Channel</source>
        <translation>Kennzeichen von %1 Kanal setzen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="10"/>
        <source>Set Flags of %1 Channels</source>
        <translation>Kennzeichen von %1 Kanälen setzen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="11"/>
        <source>Sort By Name (A-Z)</source>
        <translation>Nach Name sortieren (A-Z)</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="12"/>
        <source>Sort By Name (Z-A)</source>
        <translation>Nach Name sortieren (Z-A)</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="13"/>
        <source>Sort By Lock</source>
        <translation>Nach Sperre sortieren</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="14"/>
        <source>Sort By Antenna</source>
        <translation>Nach Antenne sortieren</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="15"/>
        <source>Sort By Transponder</source>
        <translation>Nach Transponder sortieren</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="16"/>
        <source>Sort By Fav%1</source>
        <translation>Nach Fav%1 sortieren</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="17"/>
        <source>Change Fav%1 Name</source>
        <translation>Name von Fav%1 ändern</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="18"/>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="85"/>
        <source>Delete Channel</source>
        <translation>Kanal löschen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="86"/>
        <source>Move Channel</source>
        <translation>Kanal verschieben</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="87"/>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.cpp" line="93"/>
        <source>Move %1 Channels</source>
        <translation>%1 Kanäle verschieben</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="17"/>
        <source>Edit Channel</source>
        <translation>Kanal bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="18"/>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="19"/>
        <source>Edit Antenna</source>
        <translation>Antenne bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="21"/>
        <source>Edit Satellite Name</source>
        <translation>Satellitennamen bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="22"/>
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="23"/>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="24"/>
        <source>Fix Data</source>
        <translation>Daten korrigieren</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="25"/>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="26"/>
        <source>Import From CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="28"/>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <location filename="../src/session/step_names.h" line="29"/>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <location filename="../src/link/transfers.cpp" line="203"/>
        <source>Read default from receiver</source>
        <translation>Standarddaten vom Receiver lesen</translation>
    </message>
    <message>
        <location filename="../src/link/transfers.cpp" line="205"/>
        <source>Read user data from receiver</source>
        <translation>Benutzerdaten vom Receiver lesen</translation>
    </message>
    <message>
        <location filename="../src/link/transfers.cpp" line="207"/>
        <source>Write default to receiver</source>
        <translation>Standarddaten zum Receiver schreiben</translation>
    </message>
    <message>
        <location filename="../src/link/transfers.cpp" line="209"/>
        <source>Write user data to receiver</source>
        <translation>Benutzerdaten zum Receiver schreiben</translation>
    </message>
    <message>
        <location filename="../src/link/transfers.cpp" line="211"/>
        <source>Read software version from receiver</source>
        <translation>Softwareversion vom Receiver lesen</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="24"/>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Rechte Maustaste: Bearbeitungsmenü, Doppelklick mit der linken Maustaste: Kanal bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="41"/>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="42"/>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="56"/>
        <source>Total TV :</source>
        <translation>TV gesamt:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="57"/>
        <source>Total Radio :</source>
        <translation>Radio gesamt:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="58"/>
        <source>All Channel :</source>
        <translation>Alle Kanäle:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="74"/>
        <source>&amp;Edit This Channel</source>
        <translation>Diesen Kanal &amp;bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="75"/>
        <source>&amp;Add a New Channel</source>
        <translation>Neuen Kanal &amp;hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="76"/>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="230"/>
        <source>&amp;Delete This Channel</source>
        <translation>Diesen Kanal &amp;löschen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="77"/>
        <source>Move &amp;Mark</source>
        <translation>Zum Verschieben &amp;markieren</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="78"/>
        <source>Move &amp;Cancel</source>
        <translation>Verschieben &amp;abbrechen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="79"/>
        <source>Move &amp;Here</source>
        <translation>Hierher &amp;verschieben</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="80"/>
        <source>Move To &amp;Number...</source>
        <translation>Auf &amp;Nummer verschieben...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="84"/>
        <source>Set F&amp;lags...</source>
        <translation>&amp;Kennzeichen setzen...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="88"/>
        <source>&amp;Sort</source>
        <translation>S&amp;ortieren</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="90"/>
        <source>By Program Name(A-Z)</source>
        <translation>Nach Programmname (A-Z)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="91"/>
        <source>By Program Name(Z-A)</source>
        <translation>Nach Programmname (Z-A)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="100"/>
        <source>By Fav1</source>
        <translation>Nach Fav1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="101"/>
        <source>By Fav2</source>
        <translation>Nach Fav2</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="102"/>
        <source>By Fav3</source>
        <translation>Nach Fav3</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="103"/>
        <source>By Fav4</source>
        <translation>Nach Fav4</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="104"/>
        <source>By Fav5</source>
        <translation>Nach Fav5</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="105"/>
        <source>By Fav6</source>
        <translation>Nach Fav6</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="106"/>
        <source>By Ant</source>
        <translation>Nach Antenne</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="107"/>
        <source>By Tp</source>
        <translation>Nach Transponder</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="108"/>
        <source>By Lock</source>
        <translation>Nach Sperre</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="122"/>
        <source>C&amp;olumns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="130"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="131"/>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="132"/>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="231"/>
        <source>&amp;Delete Those Channel</source>
        <translation>Diese Kanäle &amp;löschen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="480"/>
        <source>Delete this channel?</source>
        <translation>Diesen Kanal löschen?</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="574"/>
        <source>1 to %1</source>
        <translation>1 bis %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="580"/>
        <source>Move to channel number (%1):</source>
        <translation>Auf Kanalnummer verschieben (%1):</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="589"/>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>„%1“ ist keine Kanalnummer von %2.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="609"/>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>Nach Name sortiert. Radionamen werden in Großbuchstaben gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="621"/>
        <source>Program Name(Z/A)</source>
        <translation>Programmname (Z/A)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_page.cpp" line="621"/>
        <source>Program Name(A/Z)</source>
        <translation>Programmname (A/Z)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_tools.cpp" line="21"/>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_tools.cpp" line="24"/>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>Name oder Kanalnummer; Eingabe oder F3: weiter, Umschalt+F3: zurück, Esc: schließen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_tools.cpp" line="30"/>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_tools.cpp" line="40"/>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_tools.cpp" line="41"/>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/all_channel_tools.cpp" line="92"/>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="24"/>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>Rechte Maustaste: Bearbeitungsmenü, Doppelklick mit der linken Maustaste: Antenne bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="26"/>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>Rechte Maustaste: Bearbeitungsmenü, Doppelklick mit der linken Maustaste: Transponder bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="30"/>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Rechte Maustaste: Bearbeitungsmenü, Doppelklick mit der linken Maustaste: Kanal bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="66"/>
        <source> Antenna </source>
        <translation> Antenne </translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="71"/>
        <location filename="../src/mainwindow/browser_page.cpp" line="194"/>
        <source> Transponder </source>
        <translation> Transponder </translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="75"/>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="76"/>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="110"/>
        <source>Edit Antenna Data</source>
        <translation>Antennendaten bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="111"/>
        <source>Edit Satellite Name</source>
        <translation>Satellitennamen bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="113"/>
        <location filename="../src/mainwindow/browser_page.cpp" line="118"/>
        <source>Add a new transponder</source>
        <translation>Neuen Transponder hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="116"/>
        <source>Edit this transponder</source>
        <translation>Diesen Transponder bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="120"/>
        <source>Detete this transponder</source>
        <translation>Diesen Transponder löschen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="121"/>
        <source>Add a new channel</source>
        <translation>Neuen Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="123"/>
        <source>Edit This Channel</source>
        <translation>Diesen Kanal bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="124"/>
        <source>Add New Channel</source>
        <translation>Neuen Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="125"/>
        <source>Delete This Channel</source>
        <translation>Diesen Kanal löschen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="307"/>
        <source>Transponder [ %1 ] </source>
        <translation>Transponder [ %1 ] </translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="443"/>
        <source>Delete this channel?</source>
        <translation>Diesen Kanal löschen?</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/browser_page.cpp" line="457"/>
        <source>Confirm to delete this transponder</source>
        <translation>Diesen Transponder wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <location filename="../src/dialogs/check_dialog.cpp" line="18"/>
        <source>Check Data</source>
        <translation>Daten prüfen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/check_dialog.cpp" line="25"/>
        <source>Fix</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <location filename="../src/dialogs/check_dialog.cpp" line="27"/>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>Kürzt PIDs über 8191 auf 13 Bit und löscht Anbieternummern, für die das Dokument keinen Anbieter hat</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <location filename="../src/dialogs/choice_dialog.cpp" line="52"/>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>„%1“ ist nicht in der Liste.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="50"/>
        <source>Compare With File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="55"/>
        <source>All changes</source>
        <translation>Alle Änderungen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="55"/>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="55"/>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="55"/>
        <source>Moved</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="55"/>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="56"/>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="56"/>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="56"/>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="57"/>
        <source>Satellites and antennas</source>
        <translation>Satelliten und Antennen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="57"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="59"/>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="90"/>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="111"/>
        <source>No differences.</source>
        <translation>Keine Unterschiede.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="113"/>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="113"/>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
    <message>
        <location filename="../src/dialogs/compare_dialog.cpp" line="115"/>
        <source>%1 of %2 differences</source>
        <translation>%1 von %2 Unterschieden</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="21"/>
        <source>Delete Channels</source>
        <translation>Kanäle löschen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="24"/>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="26"/>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="27"/>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="33"/>
        <source>Channels that go</source>
        <translation>Zu löschende Kanäle</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="35"/>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="36"/>
        <source>On satellite</source>
        <translation>Auf Satellit</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="39"/>
        <source>Without a name</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="40"/>
        <source>Duplicates (later copies)</source>
        <translation>Doppelte (spätere Kopien)</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="110"/>
        <source>No channel would go.</source>
        <translation>Kein Kanal würde gelöscht.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="111"/>
        <source>1 channel would go:</source>
        <translation>1 Kanal würde gelöscht:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="112"/>
        <source>%1 channels would go:</source>
        <translation>%1 Kanäle würden gelöscht:</translation>
    </message>
    <message>
        <location filename="../src/dialogs/delete_kinds_dialog.cpp" line="116"/>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
</context>
<context>
    <name>vantor::DuplicatesDialog</name>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="27"/>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="27"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="41"/>
        <source>Find Duplicates</source>
        <translation>Doppelte suchen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="46"/>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="46"/>
        <source>Program Name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="46"/>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="46"/>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="47"/>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="47"/>
        <source>Program No</source>
        <translation>Programm-Nr.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="54"/>
        <source>Delete Later Copies</source>
        <translation>Spätere Kopien löschen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="85"/>
        <source>No duplicates.</source>
        <translation>Keine doppelten Kanäle.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="88"/>
        <source>1 group</source>
        <translation>1 Gruppe</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="88"/>
        <source>%1 groups</source>
        <translation>%1 Gruppen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="89"/>
        <source>1 later copy</source>
        <translation>1 spätere Kopie</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="89"/>
        <source>%1 later copies</source>
        <translation>%1 spätere Kopien</translation>
    </message>
    <message>
        <location filename="../src/dialogs/duplicates_dialog.cpp" line="90"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>vantor::ListTools</name>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="34"/>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="37"/>
        <source>User data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="40"/>
        <source>Channel lists</source>
        <translation>Kanallisten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="44"/>
        <source>Satellite lists</source>
        <translation>Satellitenlisten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="70"/>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="79"/>
        <source>Apply Order From</source>
        <translation>Reihenfolge übernehmen von</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="81"/>
        <source>Channels that are not in the reference:</source>
        <translation>Kanäle, die nicht in der Referenz stehen:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="82"/>
        <source>Keep them after the matched channels</source>
        <translation>Hinter den gefundenen Kanälen behalten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="82"/>
        <source>Delete them</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="90"/>
        <source>Import From CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="92"/>
        <source>The rows of the CSV name channels of:</source>
        <translation>Die Zeilen der CSV-Datei gehören zur:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="93"/>
        <source>The TV list</source>
        <translation>TV-Liste</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="93"/>
        <source>The radio list</source>
        <translation>Radioliste</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="116"/>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="125"/>
        <source>TV deleted: %1</source>
        <translation>TV gelöscht: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="126"/>
        <source>TV not in the reference: %1</source>
        <translation>TV nicht in der Referenz: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="127"/>
        <source>Radio deleted: %1</source>
        <translation>Radio gelöscht: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="128"/>
        <source>Radio not in the reference: %1</source>
        <translation>Radio nicht in der Referenz: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="132"/>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>TV-Referenzzeilen ohne passenden Kanal: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="133"/>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>Radio-Referenzzeilen ohne passenden Kanal: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="219"/>
        <source>The current antenna has no satellite.</source>
        <translation>Die aktuelle Antenne hat keinen Satelliten.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="220"/>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>Wählen Sie auf der ersten Seite eine Antenne mit Satellit.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="228"/>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>Die Datei enthält kein &lt;sat&gt;.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="241"/>
        <location filename="../src/mainwindow/list_tools.cpp" line="252"/>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="243"/>
        <source>Transponders for satellite %1 from:</source>
        <translation>Transponder für Satellit %1 aus:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/list_tools.cpp" line="244"/>
        <source>Update symbol rates</source>
        <translation>Symbolraten aktualisieren</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="101"/>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="104"/>
        <source>Stopped: the serial port went away.</source>
        <translation>Angehalten: Die serielle Schnittstelle ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="108"/>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>Die Übertragung wurde angehalten; das Dokument ist unverändert.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="115"/>
        <source>the receiver</source>
        <translation>der Receiver</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="129"/>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>OK schreibt die Kanäle, die hineinpassen; Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="159"/>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>Die Daten des Receivers konnten nicht gesichert werden.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="160"/>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>OK schreibt ohne Sicherung; Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="184"/>
        <source>Written to the receiver: %1</source>
        <translation>Zum Receiver geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="185"/>
        <source>; %1 channels left out</source>
        <translation>; %1 Kanäle ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="204"/>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>Das Zurücklesen wurde abgebrochen; die geschriebenen Daten wurden nicht geprüft.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="207"/>
        <source>The written data could not be read back: %1</source>
        <translation>Die geschriebenen Daten konnten nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="215"/>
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
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="218"/>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>Die geschriebenen und die zurückgelesenen Daten konnten nicht in %1 abgelegt werden.
</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="220"/>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>Schreiben Sie die Daten erneut oder spielen Sie mit Aktionen › Aus Sicherung wiederherstellen eine Sicherung zurück.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="230"/>
        <source>The write was cancelled.</source>
        <translation>Das Schreiben wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="233"/>
        <source>The receiver may now hold incomplete data.</source>
        <translation>Der Receiver enthält jetzt möglicherweise unvollständige Daten.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="234"/>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>Schreiben nicht abgeschlossen: Der Receiver enthält möglicherweise unvollständige Daten.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="236"/>
        <source>Write the data again before the receiver is used.</source>
        <translation>Schreiben Sie die Daten erneut, bevor der Receiver benutzt wird.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="241"/>
        <source>Press OK to write back the backup taken before the write (%1), Cancel to leave the receiver as it is.</source>
        <translation>OK spielt die vor dem Schreiben angelegte Sicherung (%1) zurück; Abbrechen lässt den Receiver, wie er ist.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="264"/>
        <source>There is no backup in %1.</source>
        <translation>In %1 gibt es keine Sicherung.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="269"/>
        <source>Restore From Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/receiver_window_commands.cpp" line="270"/>
        <source>Backup to write to the receiver:</source>
        <translation>Sicherung, die zum Receiver geschrieben wird:</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <location filename="../src/mainwindow/recovery_keeper.cpp" line="86"/>
        <source>Receiver data</source>
        <translation>Receiver-Daten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/recovery_keeper.cpp" line="90"/>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Die nicht gespeicherten Änderungen an %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/recovery_keeper.cpp" line="103"/>
        <source>Discard the unsaved changes to %1?</source>
        <translation>Die nicht gespeicherten Änderungen an %1 verwerfen?</translation>
    </message>
</context>
<context>
    <name>vantor::SetFlagsDialog</name>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="40"/>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="61"/>
        <source>FAV %1</source>
        <translation>FAV %1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="48"/>
        <source>Set Flags</source>
        <translation>Kennzeichen setzen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="54"/>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="55"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="56"/>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="66"/>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>Gefüllt: bleibt bei jedem Kanal, wie es ist. Angehakt: setzen. Leer: löschen.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="83"/>
        <source>Channel %1 of the TV list</source>
        <translation>Kanal %1 der TV-Liste</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="83"/>
        <source>Channel %1 of the radio list</source>
        <translation>Kanal %1 der Radioliste</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="86"/>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>Kanäle %1 bis %2 der TV-Liste</translation>
    </message>
    <message>
        <location filename="../src/dialogs/set_flags_dialog.cpp" line="86"/>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>Kanäle %1 bis %2 der Radioliste</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="51"/>
        <source>Data Version :</source>
        <translation>Datenversion:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="73"/>
        <source>System Setting</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="76"/>
        <source>UHF Channel</source>
        <translation>UHF-Kanal</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="79"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="86"/>
        <source>Current TV CH</source>
        <translation>Aktueller TV-Kanal</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="87"/>
        <source>Current Radio CH</source>
        <translation>Aktueller Radiokanal</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="88"/>
        <source>Total Channel</source>
        <translation>Kanäle gesamt</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="89"/>
        <source>Service Type</source>
        <translation>Programmart</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="90"/>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="91"/>
        <source>Stand By</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="93"/>
        <source>Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="96"/>
        <location filename="../src/mainwindow/settings_page.cpp" line="234"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="97"/>
        <source>Parent Lock</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="98"/>
        <source>Install Lock</source>
        <translation>Installationssperre</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="101"/>
        <source>TV Group Name</source>
        <translation>TV-Gruppenname</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="102"/>
        <source>Radio Group Name</source>
        <translation>Radio-Gruppenname</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/settings_page.cpp" line="129"/>
        <source>Fav%1 Name</source>
        <translation>Name Fav%1</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <location filename="../src/mainwindow/command_state.cpp" line="35"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/command_state.cpp" line="35"/>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="110"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/command_state.cpp" line="36"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/command_state.cpp" line="36"/>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="111"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/document_lifecycle.cpp" line="103"/>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/edit_path.cpp" line="114"/>
        <source>Receiver data</source>
        <translation>Receiver-Daten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/edit_path.cpp" line="122"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="46"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="47"/>
        <source>&amp;Open ...</source>
        <translation>&amp;Öffnen ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="48"/>
        <source>&amp;Save ...</source>
        <translation>&amp;Speichern ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="49"/>
        <source>Save &amp;As ...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="50"/>
        <source>&amp;Close ...</source>
        <translation>S&amp;chließen ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="54"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="62"/>
        <source>&amp;Channel</source>
        <translation>&amp;Kanal</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="64"/>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="65"/>
        <source>&amp;Read From Receiver</source>
        <translation>Vom Receiver &amp;lesen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="66"/>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="69"/>
        <source>&amp;Default Data</source>
        <translation>&amp;Standarddaten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="67"/>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="70"/>
        <source>&amp;User Data</source>
        <translation>&amp;Benutzerdaten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="68"/>
        <source>&amp;Write To Receiver</source>
        <translation>Zum Receiver &amp;schreiben</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="71"/>
        <source>Restore From &amp;Backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="72"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="73"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="74"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="75"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="92"/>
        <source>Apply Or&amp;der From...</source>
        <translation>&amp;Reihenfolge übernehmen von...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="93"/>
        <source>&amp;Import From CSV...</source>
        <translation>Aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="99"/>
        <source>Co&amp;mpare With File...</source>
        <translation>Mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="101"/>
        <source>&amp;Import Transponders...</source>
        <translation>Transponder &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="109"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="143"/>
        <source>Open ...</source>
        <translation>Öffnen ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="144"/>
        <source>Close ...</source>
        <translation>Schließen ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="145"/>
        <source>Save ...</source>
        <translation>Speichern ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="146"/>
        <source>Save As ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="148"/>
        <source>Read Default Data From Reciver</source>
        <translation>Standarddaten vom Receiver lesen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="151"/>
        <source>Write Default Data To Receiver</source>
        <translation>Standarddaten zum Receiver schreiben</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="152"/>
        <source>Read User Data From Receiver</source>
        <translation>Benutzerdaten vom Receiver lesen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="154"/>
        <source>Write User Data To Reciver</source>
        <translation>Benutzerdaten zum Receiver schreiben</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="158"/>
        <source>Option</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="159"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="172"/>
        <source>Antenna+TP+Channel</source>
        <translation>Antenne+TP+Kanal</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="173"/>
        <source>All Channel Edit</source>
        <translation>Alle Kanäle bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="174"/>
        <source>System Setting</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window_frame.cpp" line="195"/>
        <source>Backup: </source>
        <translation>Sicherung: </translation>
    </message>
    <message>
        <location filename="../src/mainwindow/many_channels_window.cpp" line="21"/>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/many_channels_window.cpp" line="24"/>
        <source>&amp;Delete Channels...</source>
        <translation>Kanäle &amp;löschen...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/many_channels_window.cpp" line="27"/>
        <source>Find &amp;Duplicates</source>
        <translation>&amp;Doppelte suchen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/many_channels_window.cpp" line="28"/>
        <source>&amp;Check Data</source>
        <translation>Daten &amp;prüfen</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/page_keys.cpp" line="14"/>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/page_keys.cpp" line="18"/>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="23"/>
        <source>Antenna Edit</source>
        <translation>Antenne bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="42"/>
        <source>Antenna No</source>
        <translation>Antennen-Nr.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="43"/>
        <source>Ant Type</source>
        <translation>Antennentyp</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="44"/>
        <source>Satelite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="45"/>
        <source>LNB Tpye</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="46"/>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="93"/>
        <source>LNB Frequency 1</source>
        <translation>LNB-Frequenz 1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="47"/>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="94"/>
        <source>LNB Frequency 2</source>
        <translation>LNB-Frequenz 2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="48"/>
        <source>22KHz Tone</source>
        <translation>22KHz-Ton</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="49"/>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="114"/>
        <source>Edit Satellite Name</source>
        <translation>Satellitennamen bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/antenna_dialog.cpp" line="115"/>
        <source>Satellite name</source>
        <translation>Satellitenname</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="20"/>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="61"/>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="26"/>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="26"/>
        <source>Hor</source>
        <translation>Hor</translation>
    </message>
    <message>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="30"/>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="82"/>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="31"/>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="82"/>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="32"/>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="55"/>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/transponder_dialog.cpp" line="77"/>
        <source>Transponder data full!</source>
        <translation>Transponderspeicher voll!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="24"/>
        <location filename="../src/dialogs/channel_dialog.cpp" line="141"/>
        <source>Edit Channel</source>
        <translation>Kanal bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="54"/>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="55"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="57"/>
        <source>Fav 1</source>
        <translation>Fav 1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="58"/>
        <source>Fav 2</source>
        <translation>Fav 2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="59"/>
        <source>Fav 3</source>
        <translation>Fav 3</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="60"/>
        <source>Fav 4</source>
        <translation>Fav 4</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="61"/>
        <source>Fav 5</source>
        <translation>Fav 5</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="62"/>
        <source>Fav 6</source>
        <translation>Fav 6</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="65"/>
        <source>Channel No</source>
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="66"/>
        <source>Channel Name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="67"/>
        <location filename="../src/dialogs/channel_dialog.cpp" line="222"/>
        <source>Program Number</source>
        <translation>Programmnummer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="68"/>
        <location filename="../src/dialogs/channel_dialog.cpp" line="223"/>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="69"/>
        <location filename="../src/dialogs/channel_dialog.cpp" line="224"/>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="70"/>
        <location filename="../src/dialogs/channel_dialog.cpp" line="225"/>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="71"/>
        <location filename="../src/dialogs/channel_dialog.cpp" line="226"/>
        <source>Teletext PID</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="72"/>
        <source> Antenna ID</source>
        <translation> Antennen-ID</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="73"/>
        <source> Satelite Name</source>
        <translation> Satellitenname</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="74"/>
        <source> Transpoder ID</source>
        <translation> Transponder-ID</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="75"/>
        <source> Provider Name</source>
        <translation> Anbietername</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="84"/>
        <source>Scramble</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="136"/>
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/channel_dialog.cpp" line="202"/>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm5</name>
    <message>
        <location filename="../src/serial/transfer_dialog.cpp" line="30"/>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <location filename="../src/serial/transfer_dialog.cpp" line="34"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/serial/transfer_dialog.cpp" line="119"/>
        <source>%1 baud</source>
        <translation>%1 Baud</translation>
    </message>
    <message>
        <location filename="../src/serial/transfer_dialog.cpp" line="121"/>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 von %2 Bytes, %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <location filename="../src/dialogs/about_dialog.cpp" line="60"/>
        <source>About Vantor</source>
        <translation>Über Vantor</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dialog.cpp" line="69"/>
        <source>Version 1.3</source>
        <translation>Version 1.3</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dialog.cpp" line="70"/>
        <source>For IRD Sattilite Data Editor</source>
        <translation>Editor für IRD-Satellitendaten</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dialog.cpp" line="71"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantor::TForm7</name>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="11"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="12"/>
        <source>COM Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="13"/>
        <source>Select COM Port</source>
        <translation>COM-Port wählen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="22"/>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>Vor dem Schreiben die Daten des Receivers sichern</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="25"/>
        <source>Read the data back after writing and compare</source>
        <translation>Nach dem Schreiben die Daten zurücklesen und vergleichen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="34"/>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="40"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="42"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="49"/>
        <source>A new language is used from the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <location filename="../src/dialogs/options_dialog.cpp" line="73"/>
        <source>COM%1</source>
        <translation>COM%1</translation>
    </message>
</context>
<context>
    <name>vantor::ToolDialog</name>
    <message>
        <location filename="../src/dialogs/tool_dialog.cpp" line="15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/dialogs/tool_dialog.cpp" line="17"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/dialogs/tool_dialog.cpp" line="25"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
