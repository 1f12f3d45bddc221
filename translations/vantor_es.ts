<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CheckTexts</name>
    <message>
        <source>video pid</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>audio pid</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>pcr pid</source>
        <translation>PID de PCR</translation>
    </message>
    <message>
        <source>teletext pid</source>
        <translation>PID de teletexto</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>sin satélite</translation>
    </message>
    <message>
        <source>transponder %1 is free</source>
        <translation>el transpondedor %1 está libre</translation>
    </message>
    <message>
        <source>transponder %1 belongs to satellite %2</source>
        <translation>el transpondedor %1 pertenece al satélite %2</translation>
    </message>
    <message>
        <source>antenna %1 has no satellite</source>
        <translation>la antena %1 no tiene satélite</translation>
    </message>
    <message>
        <source>%1 %2 above %3</source>
        <translation>%1 %2 mayor que %3</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>provider %1 beyond %2</source>
        <translation>proveedor %1 mayor que %2</translation>
    </message>
    <message>
        <source>duplicate of %1 %2</source>
        <translation>duplicado de %1 %2</translation>
    </message>
    <message>
        <source>Transponder %1: same frequency and polarity as transponder %2</source>
        <translation>Transpondedor %1: misma frecuencia y polaridad que el transpondedor %2</translation>
    </message>
    <message>
        <source>%1 (fixed)</source>
        <translation>%1 (corregido)</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>ningún problema</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>%1 problema</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problemas</translation>
    </message>
    <message>
        <source>Nothing here has one safe repair.</source>
        <translation>Nada de esto tiene una reparación segura.</translation>
    </message>
    <message>
        <source>1 problem fixed.</source>
        <translation>1 problema corregido.</translation>
    </message>
    <message>
        <source>%1 problems fixed.</source>
        <translation>%1 problemas corregidos.</translation>
    </message>
</context>
<context>
    <name>ConfirmationTexts</name>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>Ningún canal de esta antena usa este transpondedor.</translation>
    </message>
    <message>
        <source>%1 of this antenna go with it.</source>
        <translation>Con él se eliminan: %1 de esta antena.</translation>
    </message>
</context>
<context>
    <name>CopyTexts</name>
    <message>
        <source>copied %1 -&gt; %2 %3</source>
        <translation>copiado %1 -&gt; %2 %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: channel list full</source>
        <translation>omitido %1 %2: lista de canales llena</translation>
    </message>
    <message>
        <source>skipped %1 %2: no satellite %3</source>
        <translation>omitido %1 %2: no hay satélite %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: no antenna for %3</source>
        <translation>omitido %1 %2: no hay antena para %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: transponder data full</source>
        <translation>omitido %1 %2: datos de transpondedores llenos</translation>
    </message>
    <message>
        <source>added transponder %1 %2 %3 on %4</source>
        <translation>añadido transpondedor %1 %2 %3 en %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponder added</source>
        <translation>%1: %2 copiados, %3 omitidos, %4 transpondedor añadido</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponders added</source>
        <translation>%1: %2 copiados, %3 omitidos, %4 transpondedores añadidos</translation>
    </message>
    <message>
        <source>%1: nothing to copy</source>
        <translation>%1: nada que copiar</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>renamed satellite %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>satélite %1 renombrado &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>changed antenna %1: %2</source>
        <translation>antena %1 cambiada: %2</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>transpondedor %1 añadido: %2</translation>
    </message>
    <message>
        <source>deleted transponder %1</source>
        <translation>transpondedor %1 eliminado</translation>
    </message>
    <message>
        <source>changed transponder %1: %2 -&gt; %3</source>
        <translation>transpondedor %1 cambiado: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>deleted %1 %2 &quot;%3&quot;</source>
        <translation>eliminado %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>added %1 %2 &quot;%3&quot;</source>
        <translation>añadido %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>moved %1 %2 -&gt; %3 &quot;%4&quot;</source>
        <translation>movido %1 %2 -&gt; %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>renamed %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>renombrado %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
    <message>
        <source>changed %1 %2 &quot;%3&quot;: %4</source>
        <translation>cambiado %1 %2 &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>changed setting: %1 %2 -&gt; %3</source>
        <translation>ajuste cambiado: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>changed setting: Password %1 -&gt; %2</source>
        <translation>ajuste cambiado: Contraseña %1 -&gt; %2</translation>
    </message>
    <message>
        <source>changed %1 Fav%2 Name &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>nombre de %1 Fav%2 cambiado &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Binary files</source>
        <translation>Archivos binarios</translation>
    </message>
    <message>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>Este archivo se ha modificado. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>Opened file not found : %1</source>
        <translation>No se encuentra el archivo abierto: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>No se puede abrir el archivo %1: solo los archivos .bin contienen datos de usuario.</translation>
    </message>
    <message>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>Aceptar guarda los canales que caben; Cancelar no guarda nada.</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>Elija otra carpeta u otro nombre.</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As.</source>
        <translation>Guárdelo en otro lugar con «Guardar como».</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent files.</source>
        <translation>%1 ya no existe; se quita de los archivos recientes.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Fixed</source>
        <translation>Fija</translation>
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
        <translation>Ninguno</translation>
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
        <translation>Puerto A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Puerto B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Puerto C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Puerto D</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> SÍ</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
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
        <translation>N.º programa</translation>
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
        <translation>Bloqueo</translation>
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
        <translation>N.º</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo de LNB</translation>
    </message>
    <message>
        <source>LNB Freq 1/2</source>
        <translation>Frec. LNB 1/2</translation>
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
        <translation>Tipo de antena</translation>
    </message>
    <message>
        <source> Freq.</source>
        <translation> Frec.</translation>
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
        <translation>Nombre del programa</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>N.º canal</translation>
    </message>
    <message>
        <source>CH No</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Nombre (A/Z)</translation>
    </message>
    <message>
        <source> Ant.</source>
        <translation> Ant.</translation>
    </message>
    <message>
        <source>  Satellite</source>
        <translation>  Satélite</translation>
    </message>
    <message>
        <source>TP Id</source>
        <translation>ID TP</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codif.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>On Linux a serial port may be used by the members of the group that owns it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>En Linux, un puerto serie lo pueden usar los miembros del grupo al que pertenece. Añada su usuario al grupo %1 (sudo usermod -aG %2 $USER) y cierre la sesión y vuelva a iniciarla.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>«%1» está fuera del intervalo: de 0 a %2</translation>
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
        <translation>línea %1: texto tras un campo entre comillas</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>línea %1: un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>no hay línea de encabezado</translation>
    </message>
    <message>
        <source>the CSV has no column &quot;%1&quot;</source>
        <translation>el CSV no tiene la columna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>The serial port %1 is gone: %2</source>
        <translation>El puerto serie %1 ya no está disponible: %2</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>La versión %1 almacena %2 canales; %3 canales de este documento no se escriben.</translation>
    </message>
    <message>
        <source>%1 channel in %2 of %3 KiB</source>
        <translation>%1 canal en %2 de %3 KiB</translation>
    </message>
    <message>
        <source>%1 channels in %2 of %3 KiB</source>
        <translation>%1 canales en %2 de %3 KiB</translation>
    </message>
    <message>
        <source>The default data do not fit: the compressed user data take %1 bytes, the receiver has room for %2.</source>
        <translation>Los datos predeterminados no caben: los datos de usuario comprimidos ocupan %1 bytes y el receptor tiene espacio para %2.</translation>
    </message>
    <message>
        <source>The document holds %1 channels; delete some of them and write again.</source>
        <translation>El documento contiene %1 canales; elimine algunos y vuelva a escribir.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many.</source>
        <translation>Son %1 bytes de más.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many: delete about %2 channels.</source>
        <translation>Son %1 bytes de más: elimine unos %2 canales.</translation>
    </message>
    <message>
        <source>The receiver did not tell its software version; nothing was sent.</source>
        <translation>El receptor no indicó su versión de software; no se envió nada.</translation>
    </message>
    <message>
        <source>The receiver&apos;s layout version is unknown; nothing was sent.</source>
        <translation>Se desconoce la versión de formato del receptor; no se envió nada.</translation>
    </message>
    <message>
        <source>The receiver sent no data.</source>
        <translation>El receptor no envió datos.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>No se puede crear un archivo en %1: %2</translation>
    </message>
    <message>
        <source>Verified: the receiver holds the list as written.</source>
        <translation>Verificado: el receptor tiene la lista tal como se escribió.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data differ from what was written:</source>
        <translation>Los datos del receptor difieren de lo escrito:</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1 más)</translation>
    </message>
    <message>
        <source>%1 TV and %2 radio channels, version %3</source>
        <translation>%1 canales de TV y %2 de radio, versión %3</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s user data</source>
        <translation>Copia de seguridad de los datos de usuario del receptor</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s default data</source>
        <translation>Copia de seguridad de los datos predeterminados del receptor</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Escribiendo…</translation>
    </message>
    <message>
        <source>Reading back to verify…</source>
        <translation>Releyendo para verificar…</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Channel number full!</source>
        <translation>¡Memoria de canales llena!</translation>
    </message>
    <message>
        <source>The lists are as they were.</source>
        <translation>Las listas siguen como estaban.</translation>
    </message>
    <message>
        <source>The channels are as they were.</source>
        <translation>Los canales siguen como estaban.</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>¡Memoria de transpondedores llena!</translation>
    </message>
    <message>
        <source>no channel of the TV list matches the reference</source>
        <translation>ningún canal de la lista de TV coincide con la referencia</translation>
    </message>
    <message>
        <source>no channel of the radio list matches the reference</source>
        <translation>ningún canal de la lista de radio coincide con la referencia</translation>
    </message>
    <message>
        <source>no row of the CSV matches a channel</source>
        <translation>ninguna fila del CSV coincide con un canal</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; this document has %3 already.</source>
        <translation>La versión %1 almacena %2 canales; este documento ya tiene %3.</translation>
    </message>
    <message>
        <source>the TV list (1..%1)</source>
        <translation>la lista de TV (1..%1)</translation>
    </message>
    <message>
        <source>the radio list (1..%1)</source>
        <translation>la lista de radio (1..%1)</translation>
    </message>
    <message>
        <source>channels %1 are not in %2</source>
        <translation>los canales %1 no están en %2</translation>
    </message>
    <message>
        <source>channel %1 is not in %2</source>
        <translation>el canal %1 no está en %2</translation>
    </message>
    <message>
        <source>no channel is chosen</source>
        <translation>no se ha elegido ningún canal</translation>
    </message>
    <message>
        <source>channels %1 cannot start at %2 in %3</source>
        <translation>los canales %1 no pueden empezar en %2 en %3</translation>
    </message>
    <message>
        <source>version %1 has no favourite groups 4-6</source>
        <translation>la versión %1 no tiene grupos de favoritos 4-6</translation>
    </message>
    <message>
        <source>no satellite is named &apos;%1&apos;</source>
        <translation>ningún satélite se llama &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no channel to delete</source>
        <translation>ningún canal que eliminar</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s TV list (1..%2)</source>
        <translation>el canal %1 no está en la lista de TV del origen (1..%2)</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s radio list (1..%2)</source>
        <translation>el canal %1 no está en la lista de radio del origen (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the TV list (1..%2)</source>
        <translation>la posición %1 está fuera de la lista de TV (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the radio list (1..%2)</source>
        <translation>la posición %1 está fuera de la lista de radio (1..%2)</translation>
    </message>
</context>
<context>
    <name>RenameTexts</name>
    <message>
        <source>renamed %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>renombrado %1 «%2» → «%3»</translation>
    </message>
    <message>
        <source>cut %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>recortado %1 «%2» → «%3»</translation>
    </message>
    <message>
        <source>%1: %2 renamed, %3 cut</source>
        <translation>%1: %2 renombrados, %3 recortados</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Opened file not found : %1</source>
        <translation>No se encuentra el archivo abierto: %1</translation>
    </message>
    <message>
        <source>The file %1 is cut off.</source>
        <translation>El archivo %1 está cortado.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; a user-data file of its version holds %2 bytes.</source>
        <translation>Contiene %1 bytes; un archivo de datos de usuario de su versión contiene %2 bytes.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>File %1 Opened.  Size : %2</source>
        <translation>Archivo %1 abierto.  Tamaño: %2</translation>
    </message>
    <message>
        <source>Recovered the unsaved edits of %1</source>
        <translation>Se recuperaron los cambios no guardados de %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create new file : %1</source>
        <translation>No se puede crear el archivo nuevo: %1</translation>
    </message>
    <message>
        <source>User data Unknown!</source>
        <translation>¡Datos de usuario desconocidos!</translation>
    </message>
    <message>
        <source>User data 160K CRC error!</source>
        <translation>¡Datos de usuario: error de CRC 160K!</translation>
    </message>
    <message>
        <source>User data param2 CRC error!</source>
        <translation>¡Datos de usuario: error de CRC param2!</translation>
    </message>
    <message>
        <source>User data param1 CRC error!</source>
        <translation>¡Datos de usuario: error de CRC param1!</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>el receptor</translation>
    </message>
    <message>
        <source>Got data from receiver</source>
        <translation>Datos leídos del receptor</translation>
    </message>
    <message>
        <source>Recovered the unsaved data from the receiver</source>
        <translation>Se recuperaron los datos no guardados del receptor</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>No hay ningún documento abierto.</translation>
    </message>
    <message>
        <source>The binary file has been saved  OK</source>
        <translation>El archivo binario se ha guardado correctamente</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>It holds text, not user data.</source>
        <translation>Contiene texto, no datos de usuario.</translation>
    </message>
    <message>
        <source>%1 byte without a known version string.</source>
        <translation>%1 byte sin una cadena de versión conocida.</translation>
    </message>
    <message>
        <source>%1 bytes without a known version string.</source>
        <translation>%1 bytes sin una cadena de versión conocida.</translation>
    </message>
    <message>
        <source>%1  user data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  datos de usuario, versión %2, %3 canales de TV y %4 de radio</translation>
    </message>
    <message>
        <source>%1  default data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  datos predeterminados, versión %2, %3 canales de TV y %4 de radio</translation>
    </message>
    <message>
        <source>The file is too long for a recovery file.</source>
        <translation>El archivo es demasiado largo para un archivo de recuperación.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>El archivo no es un archivo de recuperación.</translation>
    </message>
    <message>
        <source>The recovery file names no source.</source>
        <translation>El archivo de recuperación no indica ningún origen.</translation>
    </message>
    <message>
        <source>The recovery file is damaged.</source>
        <translation>El archivo de recuperación está dañado.</translation>
    </message>
    <message>
        <source>The recovery file is cut off.</source>
        <translation>El archivo de recuperación está truncado.</translation>
    </message>
    <message>
        <source>The recovery file cannot be read.</source>
        <translation>No se puede leer el archivo de recuperación.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Germam</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Portuguses</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>Chinese(GB)</source>
        <translation>Chino (GB)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>Idioma OSD</translation>
    </message>
    <message>
        <source>Audio 1st Language</source>
        <translation>1.er idioma de audio</translation>
    </message>
    <message>
        <source>Audio 2st Language</source>
        <translation>2.º idioma de audio</translation>
    </message>
    <message>
        <source>Audio 3st Language</source>
        <translation>3.er idioma de audio</translation>
    </message>
    <message>
        <source>Audio 4st Language</source>
        <translation>4.º idioma de audio</translation>
    </message>
    <message>
        <source>OSD Color</source>
        <translation>Color OSD</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océano</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Vino</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Hierba</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alimentación LNB</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Formato de pantalla</translation>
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
        <translation>Salida de vídeo</translation>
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
        <translation>Sistema de TV</translation>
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
        <translation>Iniciar en</translation>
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
        <translation>Norma UHF</translation>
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
        <translation>Tipo de servicio</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Bloqueo de instalación</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Delete %1 Channel</source>
        <translation>Eliminar %1 canal</translation>
    </message>
    <message>
        <source>Delete %1 Channels</source>
        <translation>Eliminar %1 canales</translation>
    </message>
    <message>
        <source>Copy %1 Channel</source>
        <translation>Copiar %1 canal</translation>
    </message>
    <message>
        <source>Copy %1 Channels</source>
        <translation>Copiar %1 canales</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channel</source>
        <translation>Establecer atributos de %1 canal</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channels</source>
        <translation>Establecer atributos de %1 canales</translation>
    </message>
    <message>
        <source>Sort By Name (A-Z)</source>
        <translation>Ordenar por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort By Name (Z-A)</source>
        <translation>Ordenar por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Sort By Lock</source>
        <translation>Ordenar por bloqueo</translation>
    </message>
    <message>
        <source>Sort By Antenna</source>
        <translation>Ordenar por antena</translation>
    </message>
    <message>
        <source>Sort By Transponder</source>
        <translation>Ordenar por transpondedor</translation>
    </message>
    <message>
        <source>Sort By Fav%1</source>
        <translation>Ordenar por Fav%1</translation>
    </message>
    <message>
        <source>Change Fav%1 Name</source>
        <translation>Cambiar nombre de Fav%1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Move %1 Channels</source>
        <translation>Mover %1 canales</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Editar antena</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Editar nombre del satélite</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Fix Data</source>
        <translation>Corregir datos</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Importar desde CSV</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Rename %1 Channel</source>
        <translation>Renombrar %1 canal</translation>
    </message>
    <message>
        <source>Rename %1 Channels</source>
        <translation>Renombrar %1 canales</translation>
    </message>
</context>
<context>
    <name>ToolTexts</name>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 deleted</source>
        <translation>%1: %2 emparejados (%3 por programa, %4 por nombre), %5 eliminados</translation>
    </message>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 not in the reference</source>
        <translation>%1: %2 emparejados (%3 por programa, %4 por nombre), %5 no están en la referencia</translation>
    </message>
    <message>
        <source>%1 channel record changed</source>
        <translation>%1 registro de canal cambiado</translation>
    </message>
    <message>
        <source>%1 channel records changed</source>
        <translation>%1 registros de canal cambiados</translation>
    </message>
    <message>
        <source>row %1: no channel &quot;%2&quot;%3</source>
        <translation>fila %1: ningún canal &quot;%2&quot;%3</translation>
    </message>
    <message>
        <source>row %1: invalid %2 &quot;%3&quot;</source>
        <translation>fila %1: %2 no válido &quot;%3&quot;</translation>
    </message>
    <message>
        <source>favourite groups 4-6 ignored: version %1 has none</source>
        <translation>grupos favoritos 4-6 ignorados: la versión %1 no los tiene</translation>
    </message>
    <message>
        <source>Transponders: %1 added, %2 updated</source>
        <translation>Transpondedores: %1 añadidos, %2 actualizados</translation>
    </message>
    <message>
        <source>No transponder added or updated.</source>
        <translation>Ningún transpondedor añadido ni actualizado.</translation>
    </message>
    <message>
        <source>line %1: skipped: %2</source>
        <translation>línea %1: omitido: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>invalid %1 &quot;%2&quot;</source>
        <translation>%1 no válido &quot;%2&quot;</translation>
    </message>
    <message>
        <source>frequency %1 MHz is above 65535</source>
        <translation>la frecuencia %1 MHz supera 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is above 65535</source>
        <translation>la tasa de símbolos %1 kS/s supera 65535</translation>
    </message>
    <message>
        <source>updated transponder %1: %2 symbol rate %3 -&gt; %4</source>
        <translation>transpondedor %1 actualizado: %2 tasa de símbolos %3 -&gt; %4</translation>
    </message>
    <message>
        <source>differs transponder %1: %2 symbol rate %3 -&gt; %4 (not changed without --update-sr)</source>
        <translation>transpondedor %1 distinto: %2 tasa de símbolos %3 -&gt; %4 (sin --update-sr no se cambia)</translation>
    </message>
    <message>
        <source>line %1: not added: %2 (Transponder data full!)</source>
        <translation>línea %1: no añadido: %2 (¡Memoria de transpondedores llena!)</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>transpondedor %1 añadido: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cannot be stored in a channel name, kept as &quot;?&quot;</source>
        <translation>línea %1: &quot;%2&quot; no se puede guardar en un nombre de canal, se guarda como &quot;?&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cut to &quot;%3&quot;</source>
        <translation>línea %1: &quot;%2&quot; recortado a &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Read default from receiver</source>
        <translation>Leer datos predeterminados del receptor</translation>
    </message>
    <message>
        <source>Read user data from receiver</source>
        <translation>Leer datos de usuario del receptor</translation>
    </message>
    <message>
        <source>Write default to receiver</source>
        <translation>Escribir datos predeterminados en el receptor</translation>
    </message>
    <message>
        <source>Write user data to receiver</source>
        <translation>Escribir datos de usuario en el receptor</translation>
    </message>
    <message>
        <source>Read software version from receiver</source>
        <translation>Leer versión de software del receptor</translation>
    </message>
    <message>
        <source>Commnunication time out!</source>
        <translation>¡Tiempo de comunicación agotado!</translation>
    </message>
    <message>
        <source>Data write OK</source>
        <translation>Datos escritos correctamente</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced no data.</source>
        <translation>Datos del receptor inutilizables: el receptor no anunció datos.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced %1 bytes, at most %2 fit.</source>
        <translation>Datos del receptor inutilizables: el receptor anunció %1 bytes, caben como máximo %2.</translation>
    </message>
    <message>
        <source>Data from receiver incomplete: %1 of %2 bytes received.</source>
        <translation>Datos del receptor incompletos: recibidos %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: more than %1 bytes sent.</source>
        <translation>Datos del receptor inutilizables: se enviaron más de %1 bytes.</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover &amp;arriba</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mover a&amp;bajo</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>Mover al &amp;principio</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>Mover al &amp;final</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Botón derecho: menú de edición; doble clic izquierdo: editar canal</translation>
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
        <translation>Total TV:</translation>
    </message>
    <message>
        <source>Total Radio :</source>
        <translation>Total radio:</translation>
    </message>
    <message>
        <source>All Channel :</source>
        <translation>Todos los canales:</translation>
    </message>
    <message>
        <source>&amp;Edit This Channel</source>
        <translation>&amp;Editar este canal</translation>
    </message>
    <message>
        <source>&amp;Add a New Channel</source>
        <translation>Añadir canal &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete This Channel</source>
        <translation>E&amp;liminar este canal</translation>
    </message>
    <message>
        <source>Move &amp;Mark</source>
        <translation>&amp;Marcar para mover</translation>
    </message>
    <message>
        <source>Move &amp;Cancel</source>
        <translation>&amp;Cancelar movimiento</translation>
    </message>
    <message>
        <source>Move &amp;Here</source>
        <translation>Mover a&amp;quí</translation>
    </message>
    <message>
        <source>Move To &amp;Number...</source>
        <translation>Mo&amp;ver al número...</translation>
    </message>
    <message>
        <source>Set F&amp;lags...</source>
        <translation>Establecer a&amp;tributos...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>By Program Name(A-Z)</source>
        <translation>Por nombre del programa (A-Z)</translation>
    </message>
    <message>
        <source>By Program Name(Z-A)</source>
        <translation>Por nombre del programa (Z-A)</translation>
    </message>
    <message>
        <source>By Fav1</source>
        <translation>Por Fav1</translation>
    </message>
    <message>
        <source>By Fav2</source>
        <translation>Por Fav2</translation>
    </message>
    <message>
        <source>By Fav3</source>
        <translation>Por Fav3</translation>
    </message>
    <message>
        <source>By Fav4</source>
        <translation>Por Fav4</translation>
    </message>
    <message>
        <source>By Fav5</source>
        <translation>Por Fav5</translation>
    </message>
    <message>
        <source>By Fav6</source>
        <translation>Por Fav6</translation>
    </message>
    <message>
        <source>By Ant</source>
        <translation>Por antena</translation>
    </message>
    <message>
        <source>By Tp</source>
        <translation>Por transpondedor</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>Por bloqueo</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>Col&amp;umnas</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>&amp;Delete Those Channel</source>
        <translation>E&amp;liminar estos canales</translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>¿Eliminar este canal?</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>de 1 a %1</translation>
    </message>
    <message>
        <source>Move to channel number (%1):</source>
        <translation>Mover al número de canal (%1):</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>«%1» no es un número de canal %2.</translation>
    </message>
    <message>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>Ordenado por nombre. Los nombres de radio se guardan en mayúsculas.</translation>
    </message>
    <message>
        <source>Program Name(Z/A)</source>
        <translation>Nombre (Z/A)</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Nombre (A/Z)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>Nombre o número de canal; Intro o F3: siguiente, Mayús+F3: anterior, Esc: cerrar</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Clear the filter to move or sort channels</source>
        <translation>Quite el filtro para mover u ordenar canales</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>Mostrando %1 de %2 canales</translation>
    </message>
    <message>
        <source>Clear the filter (Esc) to move channels.</source>
        <translation>Borre el filtro (Esc) para mover canales.</translation>
    </message>
    <message>
        <source>Nothing to change: every box is as the marked channels are.</source>
        <translation>Nada que cambiar: cada casilla está como los canales marcados.</translation>
    </message>
    <message>
        <source>&amp;Rename Channels...</source>
        <translation>Renombrar canales...</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>Botón derecho: menú de edición; doble clic izquierdo: editar antena</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>Botón derecho: menú de edición; doble clic izquierdo: editar transpondedor</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Botón derecho: menú de edición; doble clic izquierdo: editar canal</translation>
    </message>
    <message>
        <source> Antenna </source>
        <translation> Antena </translation>
    </message>
    <message>
        <source> Transponder </source>
        <translation> Transpondedor </translation>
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
        <translation>Editar datos de la antena</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Editar nombre del satélite</translation>
    </message>
    <message>
        <source>Add a new transponder</source>
        <translation>Añadir un transpondedor nuevo</translation>
    </message>
    <message>
        <source>Edit this transponder</source>
        <translation>Editar este transpondedor</translation>
    </message>
    <message>
        <source>Detete this transponder</source>
        <translation>Eliminar este transpondedor</translation>
    </message>
    <message>
        <source>Add a new channel</source>
        <translation>Añadir un canal nuevo</translation>
    </message>
    <message>
        <source>Edit This Channel</source>
        <translation>Editar este canal</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Añadir canal nuevo</translation>
    </message>
    <message>
        <source>Delete This Channel</source>
        <translation>Eliminar este canal</translation>
    </message>
    <message>
        <source>Transponder [ %1 ] </source>
        <translation>Transpondedor [ %1 ] </translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>¿Eliminar este canal?</translation>
    </message>
    <message>
        <source>Confirm to delete this transponder</source>
        <translation>¿Eliminar este transpondedor?</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelFilterBar</name>
    <message>
        <source>Filter: name or number</source>
        <translation>Filtro: nombre o número</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Shows only the channels whose name contains this text, or the channel of this number; Esc clears the filter</source>
        <translation>Muestra solo los canales cuyo nombre contiene este texto, o el canal con este número; Esc quita el filtro</translation>
    </message>
    <message>
        <source>Only the channels of this satellite</source>
        <translation>Solo los canales de este satélite</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Todos los satélites</translation>
    </message>
    <message>
        <source>Free or scrambled</source>
        <translation>Libres o codif.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libres</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificados</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>Only the locked channels</source>
        <translation>Solo los canales bloqueados</translation>
    </message>
    <message>
        <source>Only the channels of a favourite group, or of none</source>
        <translation>Solo los canales de un grupo de favoritos, o de ninguno</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Show every channel (Esc)</source>
        <translation>Mostrar todos los canales (Esc)</translation>
    </message>
    <message>
        <source>Any group</source>
        <translation>Cualquier grupo</translation>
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
        <translation>Ningún grupo</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelListPrint</name>
    <message>
        <source>TV channels</source>
        <translation>Canales de TV</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Canales de radio</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Grupos de favoritos</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Datos del receptor</translation>
    </message>
    <message>
        <source>The list has no channels to print.</source>
        <translation>La lista no tiene canales para imprimir.</translation>
    </message>
    <message>
        <source>Print the %1 marked channels or all %2 channels of the list?</source>
        <translation>¿Imprimir los %1 canales marcados o los %2 canales de la lista?</translation>
    </message>
    <message>
        <source>Marked Channels</source>
        <translation>Canales marcados</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>%1 canales escritos en %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>channels printed of the list&apos;s</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Preparing the pages of the list...</source>
        <translation>Preparando las páginas de la lista...</translation>
    </message>
    <message>
        <source>Export the %1 marked channels or all of them?</source>
        <translation>¿Exportar los %1 canales marcados o todos?</translation>
    </message>
    <message>
        <source>Export PDF cancelled: no file written.</source>
        <translation>Exportación a PDF cancelada: no se escribió ningún archivo.</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <source>Check Data</source>
        <translation>Comprobar datos</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>Recorta a 13 bits los PID mayores de 8191 y borra los números de proveedor que el documento no tiene</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>«%1» no está en la lista.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Comparar con archivo</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>Todos los cambios</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadidos</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Movidos</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renombrados</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modificados</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
    </message>
    <message>
        <source>Satellites and antennas</source>
        <translation>Satélites y antenas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparación con %1</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>No hay diferencias.</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 diferencia</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 diferencias</translation>
    </message>
    <message>
        <source>%1 of %2 differences</source>
        <translation>%1 de %2 diferencias</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <source>Delete Channels</source>
        <translation>Eliminar canales</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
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
        <translation>Canales que se eliminan</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>On satellite</source>
        <translation>En el satélite</translation>
    </message>
    <message>
        <source>Without a name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Duplicates (later copies)</source>
        <translation>Duplicados (copias posteriores)</translation>
    </message>
    <message>
        <source>No channel would go.</source>
        <translation>No se eliminaría ningún canal.</translation>
    </message>
    <message>
        <source>1 channel would go:</source>
        <translation>Se eliminaría 1 canal:</translation>
    </message>
    <message>
        <source>%1 channels would go:</source>
        <translation>Se eliminarían %1 canales:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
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
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nombre del programa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Program No</source>
        <translation>N.º programa</translation>
    </message>
    <message>
        <source>Delete Later Copies</source>
        <translation>Eliminar copias posteriores</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>No hay duplicados.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 grupo</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 grupos</translation>
    </message>
    <message>
        <source>1 later copy</source>
        <translation>1 copia posterior</translation>
    </message>
    <message>
        <source>%1 later copies</source>
        <translation>%1 copias posteriores</translation>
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
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Datos de usuario</translation>
    </message>
    <message>
        <source>Channel lists</source>
        <translation>Listas de canales</translation>
    </message>
    <message>
        <source>Satellite lists</source>
        <translation>Listas de satélites</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Aplicar orden desde</translation>
    </message>
    <message>
        <source>Channels that are not in the reference:</source>
        <translation>Canales que no están en la referencia:</translation>
    </message>
    <message>
        <source>Keep them after the matched channels</source>
        <translation>Conservarlos tras los canales encontrados</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Eliminarlos</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Importar desde CSV</translation>
    </message>
    <message>
        <source>The rows of the CSV name channels of:</source>
        <translation>Las filas del CSV nombran canales de:</translation>
    </message>
    <message>
        <source>The TV list</source>
        <translation>La lista de TV</translation>
    </message>
    <message>
        <source>The radio list</source>
        <translation>La lista de radio</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>TV deleted: %1</source>
        <translation>TV eliminados: %1</translation>
    </message>
    <message>
        <source>TV not in the reference: %1</source>
        <translation>TV no en la referencia: %1</translation>
    </message>
    <message>
        <source>Radio deleted: %1</source>
        <translation>Radio eliminados: %1</translation>
    </message>
    <message>
        <source>Radio not in the reference: %1</source>
        <translation>Radio no en la referencia: %1</translation>
    </message>
    <message>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>Filas de referencia de TV sin canal correspondiente: %1</translation>
    </message>
    <message>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>Filas de referencia de radio sin canal correspondiente: %1</translation>
    </message>
    <message>
        <source>The current antenna has no satellite.</source>
        <translation>La antena actual no tiene satélite.</translation>
    </message>
    <message>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>Elija en la primera página una antena con satélite.</translation>
    </message>
    <message>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>El archivo no contiene &lt;sat&gt;.</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>Transponders for satellite %1 from:</source>
        <translation>Transpondedores del satélite %1 desde:</translation>
    </message>
    <message>
        <source>Update symbol rates</source>
        <translation>Actualizar tasas de símbolos</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Stopped: the serial port went away.</source>
        <translation>Detenido: el puerto serie ya no está disponible.</translation>
    </message>
    <message>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>La transferencia se detuvo; el documento sigue como estaba.</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>el receptor</translation>
    </message>
    <message>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>Aceptar escribe los canales que caben; Cancelar no escribe nada.</translation>
    </message>
    <message>
        <source>Nothing was sent to the receiver.</source>
        <translation>No se envió nada al receptor.</translation>
    </message>
    <message>
        <source>The list has 1 problem that can make the receiver show or tune channels wrongly:</source>
        <translation>La lista tiene 1 problema que puede hacer que el receptor muestre o sintonice mal los canales:</translation>
    </message>
    <message>
        <source>The list has %1 problems that can make the receiver show or tune channels wrongly:</source>
        <translation>La lista tiene %1 problemas que pueden hacer que el receptor muestre o sintonice mal los canales:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Check Data...</source>
        <translation>Comprobar datos...</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Escribir de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>No se pudo hacer una copia de seguridad de los datos del receptor.</translation>
    </message>
    <message>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>Aceptar escribe sin copia de seguridad; Cancelar no escribe nada.</translation>
    </message>
    <message>
        <source>Written to the receiver: %1</source>
        <translation>Escrito en el receptor: %1</translation>
    </message>
    <message>
        <source>; %1 channels left out</source>
        <translation>; %1 canales omitidos</translation>
    </message>
    <message>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>Se canceló la relectura; los datos escritos no se comprobaron.</translation>
    </message>
    <message>
        <source>The written data could not be read back: %1</source>
        <translation>No se pudieron releer los datos escritos: %1</translation>
    </message>
    <message>
        <source>Kept in the backup folder:
written: %1
read back: %2
</source>
        <translation>Guardados en la carpeta de copias de seguridad:
escritos: %1
releídos: %2
</translation>
    </message>
    <message>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>No se pudieron guardar en %1 los datos escritos ni los releídos.
</translation>
    </message>
    <message>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>Vuelva a escribir los datos o restaure una copia con Acciones › Restaurar desde copia de seguridad.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>Se canceló la escritura.</translation>
    </message>
    <message>
        <source>The receiver may now hold incomplete data.</source>
        <translation>Ahora el receptor puede contener datos incompletos.</translation>
    </message>
    <message>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>Escritura no completada: el receptor puede contener datos incompletos.</translation>
    </message>
    <message>
        <source>Write the data again before the receiver is used.</source>
        <translation>Vuelva a escribir los datos antes de usar el receptor.</translation>
    </message>
    <message>
        <source>There is no backup in %1.</source>
        <translation>No hay ninguna copia de seguridad en %1.</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>Backup to write to the receiver:</source>
        <translation>Copia de seguridad que se escribirá en el receptor:</translation>
    </message>
    <message>
        <source>Write the default data (1 channel) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>¿Escribir los datos predeterminados (1 canal) en el receptor? Sustituyen la lista a la que vuelve el receptor al restablecer los valores de fábrica.</translation>
    </message>
    <message>
        <source>Write the default data (%1 channels) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>¿Escribir los datos predeterminados (%1 canales) en el receptor? Sustituyen la lista a la que vuelve el receptor al restablecer los valores de fábrica.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Reconnect the receiver, then press OK to write back the backup of %1 taken before the write.</source>
        <translation>Vuelva a conectar el receptor y pulse Aceptar para volver a escribir la copia del %1 hecha antes de la escritura.</translation>
    </message>
    <message>
        <source>Press OK to write back the backup of %1 taken before the write.</source>
        <translation>Aceptar vuelve a escribir la copia del %1 hecha antes de la escritura.</translation>
    </message>
    <message>
        <source>Cancel keeps that backup for Actions › Restore From Backup...</source>
        <translation>Cancelar guarda esa copia para Acciones › Restaurar desde copia de seguridad...</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <source>Receiver data</source>
        <translation>Datos del receptor</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>¿Recuperar los cambios sin guardar de %1 del %2?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1?</source>
        <translation>¿Descartar los cambios sin guardar de %1?</translation>
    </message>
</context>
<context>
    <name>vantor::RenameDialog</name>
    <message>
        <source>Rename Channels</source>
        <translation>Renombrar canales</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Reem&amp;plazar por:</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (\1 in the replacement)</source>
        <translation>E&amp;xpresión regular (\1 en el reemplazo)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Coincidir mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole name</source>
        <translation>Nombre &amp;completo</translation>
    </message>
    <message>
        <source>Remove p&amp;refix:</source>
        <translation>Quitar p&amp;refijo:</translation>
    </message>
    <message>
        <source>&amp;Add prefix:</source>
        <translation>&amp;Añadir prefijo:</translation>
    </message>
    <message>
        <source>Remove s&amp;uffix:</source>
        <translation>Quitar s&amp;ufijo:</translation>
    </message>
    <message>
        <source>A&amp;dd suffix:</source>
        <translation>Aña&amp;dir sufijo:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>MAYÚSCULAS</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Tipo Título</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>Ca&amp;se:</source>
        <translation>Mayú&amp;sculas:</translation>
    </message>
    <message>
        <source>&amp;Trim and squeeze spaces</source>
        <translation>Recor&amp;tar y unir espacios</translation>
    </message>
    <message>
        <source>The text to find is not a regular expression: %1</source>
        <translation>El texto a buscar no es una expresión regular: %1</translation>
    </message>
    <message>
        <source>%1 names stay as they are and are not listed.</source>
        <translation>%1 nombres quedan como están y no se muestran.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renombrar %1</translation>
    </message>
</context>
<context>
    <name>vantor::RenamePreviewModel</name>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>cut to %1 characters</source>
        <translation>recortado a %1 caracteres</translation>
    </message>
    <message>
        <source>stored as ?: %1</source>
        <translation>guardado como ?: %1</translation>
    </message>
    <message>
        <source>another channel of its transponder has this name</source>
        <translation>otro canal de su transpondedor tiene este nombre</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name now</source>
        <translation>Nombre ahora</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>Nombre después</translation>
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
        <translation>Establecer atributos</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>Relleno: sin cambios en cada canal. Marcado: activar. Vacío: desactivar.</translation>
    </message>
    <message>
        <source>Channel %1 of the TV list</source>
        <translation>Canal %1 de la lista de TV</translation>
    </message>
    <message>
        <source>Channel %1 of the radio list</source>
        <translation>Canal %1 de la lista de radio</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>Canales %1 a %2 de la lista de TV</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>Canales %1 a %2 de la lista de radio</translation>
    </message>
    <message>
        <source>%1 shown channels of the TV list, %2 to %3</source>
        <translation>%1 canales mostrados de la lista de TV, %2 a %3</translation>
    </message>
    <message>
        <source>%1 shown channels of the radio list, %2 to %3</source>
        <translation>%1 canales mostrados de la lista de radio, %2 a %3</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <source>Data Version :</source>
        <translation>Versión de datos:</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>UHF Channel</source>
        <translation>Canal UHF</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Current TV CH</source>
        <translation>Canal de TV actual</translation>
    </message>
    <message>
        <source>Current Radio CH</source>
        <translation>Canal de radio actual</translation>
    </message>
    <message>
        <source>Total Channel</source>
        <translation>Total de canales</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Tipo de servicio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Bloqueo de instalación</translation>
    </message>
    <message>
        <source>TV Group Name</source>
        <translation>Nombre del grupo de TV</translation>
    </message>
    <message>
        <source>Radio Group Name</source>
        <translation>Nombre del grupo de radio</translation>
    </message>
    <message>
        <source>Fav%1 Name</source>
        <translation>Nombre de Fav%1</translation>
    </message>
</context>
<context>
    <name>vantor::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>vantor::SourceListPane</name>
    <message>
        <source>Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)</source>
        <translation>Arrastre los canales marcados a la lista o pulse «Copiar a la lista» (Ctrl+Mayús+C)</translation>
    </message>
    <message>
        <source>Close the source list</source>
        <translation>Cerrar la lista de origen</translation>
    </message>
    <message>
        <source>Copy to &amp;List</source>
        <translation>Copiar a la &amp;lista</translation>
    </message>
    <message>
        <source>Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)</source>
        <translation>Copiar los canales marcados tras la fila resaltada de la lista (Ctrl+Mayús+C)</translation>
    </message>
    <message>
        <source>Copy &amp;Missing</source>
        <translation>Copiar &amp;faltantes</translation>
    </message>
    <message>
        <source>Copy every channel the list does not have to its end</source>
        <translation>Copiar al final de la lista cada canal que no tiene</translation>
    </message>
    <message>
        <source>Copy Channels</source>
        <translation>Copiar canales</translation>
    </message>
    <message>
        <source>%1 of the marked channels are in the list already.</source>
        <translation>%1 de los canales marcados ya están en la lista.</translation>
    </message>
    <message>
        <source>Copy Again</source>
        <translation>Copiar de nuevo</translation>
    </message>
    <message>
        <source>Skip Them</source>
        <translation>Omitirlos</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>TV %1 · Radio %2 · %3 free</source>
        <translation>TV %1 · Radio %2 · %3 libres</translation>
    </message>
    <message>
        <source>%1 of %2 transponders</source>
        <translation>%1 de %2 transpondedores</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Datos del receptor</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Abrir ...</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;Guardar ...</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Guardar c&amp;omo ...</translation>
    </message>
    <message>
        <source>&amp;Close ...</source>
        <translation>&amp;Cerrar ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Canal</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Acci&amp;ones</translation>
    </message>
    <message>
        <source>&amp;Read From Receiver</source>
        <translation>&amp;Leer del receptor</translation>
    </message>
    <message>
        <source>&amp;Default Data</source>
        <translation>Datos &amp;predeterminados</translation>
    </message>
    <message>
        <source>&amp;User Data</source>
        <translation>Datos de &amp;usuario</translation>
    </message>
    <message>
        <source>&amp;Write To Receiver</source>
        <translation>&amp;Escribir en el receptor</translation>
    </message>
    <message>
        <source>Restore From &amp;Backup...</source>
        <translation>Restaurar desde &amp;copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Apply Or&amp;der From...</source>
        <translation>Aplicar or&amp;den desde...</translation>
    </message>
    <message>
        <source>&amp;Import From CSV...</source>
        <translation>&amp;Importar desde CSV...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>Co&amp;mparar con archivo...</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>&amp;Importar transpondedores...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Abrir ...</translation>
    </message>
    <message>
        <source>Close ...</source>
        <translation>Cerrar ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Guardar ...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Guardar como ...</translation>
    </message>
    <message>
        <source>Read Default Data From Reciver</source>
        <translation>Leer datos predeterminados del receptor</translation>
    </message>
    <message>
        <source>Write Default Data To Receiver</source>
        <translation>Escribir datos predeterminados en el receptor</translation>
    </message>
    <message>
        <source>Read User Data From Receiver</source>
        <translation>Leer datos de usuario del receptor</translation>
    </message>
    <message>
        <source>Write User Data To Reciver</source>
        <translation>Escribir datos de usuario en el receptor</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Antenna+TP+Channel</source>
        <translation>Antena+TP+Canal</translation>
    </message>
    <message>
        <source>All Channel Edit</source>
        <translation>Editar todos los canales</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Configuración del sistema</translation>
    </message>
    <message>
        <source>Backup: </source>
        <translation>Copia de seguridad: </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Delete Channels...</source>
        <translation>&amp;Eliminar canales...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>Buscar &amp;duplicados</translation>
    </message>
    <message>
        <source>&amp;Check Data</source>
        <translation>&amp;Comprobar datos</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Exportar PDF...</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels From...</source>
        <translation>Copiar cana&amp;les desde...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <source>Antenna Edit</source>
        <translation>Editar antena</translation>
    </message>
    <message>
        <source>Antenna No</source>
        <translation>N.º de antena</translation>
    </message>
    <message>
        <source>Ant Type</source>
        <translation>Tipo de antena</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>LNB Tpye</source>
        <translation>Tipo de LNB</translation>
    </message>
    <message>
        <source>LNB Frequency 1</source>
        <translation>Frecuencia LNB 1</translation>
    </message>
    <message>
        <source>LNB Frequency 2</source>
        <translation>Frecuencia LNB 2</translation>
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
        <translation>Editar nombre del satélite</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nombre del satélite</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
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
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>¡Memoria de transpondedores llena!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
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
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nombre del canal</translation>
    </message>
    <message>
        <source>Program Number</source>
        <translation>Número de programa</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>PID de teletexto</translation>
    </message>
    <message>
        <source> Antenna ID</source>
        <translation> ID de antena</translation>
    </message>
    <message>
        <source> Satelite Name</source>
        <translation> Nombre del satélite</translation>
    </message>
    <message>
        <source> Transpoder ID</source>
        <translation> ID de transpondedor</translation>
    </message>
    <message>
        <source> Provider Name</source>
        <translation> Nombre del proveedor</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Antenna %1 has no satellite: the receiver cannot tune this channel. Store it anyway?</source>
        <translation>La antena %1 no tiene satélite: el receptor no puede sintonizar este canal. ¿Guardarlo de todos modos?</translation>
    </message>
</context>
<context>
    <name>vantor::TForm5</name>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baudios</translation>
    </message>
    <message>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 de %2 bytes, %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <source>About Vantor</source>
        <translation>Acerca de Vantor</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Versión 1.3</translation>
    </message>
    <message>
        <source>For IRD Sattilite Data Editor</source>
        <translation>Editor de datos de satélite IRD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>vantor::TForm7</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Seleccione el puerto COM</translation>
    </message>
    <message>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>Hacer copia de seguridad de los datos del receptor antes de escribir en él</translation>
    </message>
    <message>
        <source>Read the data back after writing and compare</source>
        <translation>Releer los datos tras escribirlos y compararlos</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
