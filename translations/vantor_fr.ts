<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CheckTexts</name>
    <message>
        <source>video pid</source>
        <translation>PID vidéo</translation>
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
        <translation>PID télétexte</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>aucun satellite</translation>
    </message>
    <message>
        <source>transponder %1 is free</source>
        <translation>le transpondeur %1 est libre</translation>
    </message>
    <message>
        <source>transponder %1 belongs to satellite %2</source>
        <translation>le transpondeur %1 appartient au satellite %2</translation>
    </message>
    <message>
        <source>antenna %1 has no satellite</source>
        <translation>l&apos;antenne %1 n&apos;a pas de satellite</translation>
    </message>
    <message>
        <source>%1 %2 above %3</source>
        <translation>%1 %2 au-dessus de %3</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>aucun nom</translation>
    </message>
    <message>
        <source>provider %1 beyond %2</source>
        <translation>fournisseur %1 au-delà de %2</translation>
    </message>
    <message>
        <source>duplicate of %1 %2</source>
        <translation>doublon de %1 %2</translation>
    </message>
    <message>
        <source>Transponder %1: same frequency and polarity as transponder %2</source>
        <translation>Transpondeur %1&#xa0;: même fréquence et même polarité que le transpondeur %2</translation>
    </message>
    <message>
        <source>%1 (fixed)</source>
        <translation>%1 (corrigé)</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>aucun problème</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>%1 problème</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problèmes</translation>
    </message>
    <message>
        <source>Nothing here has one safe repair.</source>
        <translation>Rien ici n&apos;a de réparation sûre.</translation>
    </message>
    <message>
        <source>1 problem fixed.</source>
        <translation>1&#xa0;problème corrigé.</translation>
    </message>
    <message>
        <source>%1 problems fixed.</source>
        <translation>%1&#xa0;problèmes corrigés.</translation>
    </message>
</context>
<context>
    <name>ConfirmationTexts</name>
    <message>
        <source>1 channel</source>
        <translation>1 chaîne</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 chaînes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>Aucune chaîne de cette antenne n’utilise ce transpondeur.</translation>
    </message>
    <message>
        <source>%1 of this antenna go with it.</source>
        <translation>Supprimées avec lui&#xa0;: %1 de cette antenne.</translation>
    </message>
</context>
<context>
    <name>CopyTexts</name>
    <message>
        <source>copied %1 -&gt; %2 %3</source>
        <translation>copiée %1 -&gt; %2 %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: channel list full</source>
        <translation>ignorée %1 %2 : liste des chaînes pleine</translation>
    </message>
    <message>
        <source>skipped %1 %2: no satellite %3</source>
        <translation>ignorée %1 %2 : aucun satellite %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: no antenna for %3</source>
        <translation>ignorée %1 %2 : aucune antenne pour %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: transponder data full</source>
        <translation>ignorée %1 %2 : données des transpondeurs pleines</translation>
    </message>
    <message>
        <source>added transponder %1 %2 %3 on %4</source>
        <translation>transpondeur ajouté %1 %2 %3 sur %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponder added</source>
        <translation>%1 : %2 copiées, %3 ignorées, %4 transpondeur ajouté</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponders added</source>
        <translation>%1 : %2 copiées, %3 ignorées, %4 transpondeurs ajoutés</translation>
    </message>
    <message>
        <source>%1: nothing to copy</source>
        <translation>%1 : rien à copier</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>renamed satellite %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>satellite %1 renommé &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>changed antenna %1: %2</source>
        <translation>antenne %1 modifiée&#xa0;: %2</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>transpondeur %1 ajouté&#xa0;: %2</translation>
    </message>
    <message>
        <source>deleted transponder %1</source>
        <translation>transpondeur %1 supprimé</translation>
    </message>
    <message>
        <source>changed transponder %1: %2 -&gt; %3</source>
        <translation>transpondeur %1 modifié&#xa0;: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>deleted %1 %2 &quot;%3&quot;</source>
        <translation>supprimé %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>added %1 %2 &quot;%3&quot;</source>
        <translation>ajouté %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>moved %1 %2 -&gt; %3 &quot;%4&quot;</source>
        <translation>déplacé %1 %2 -&gt; %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>renamed %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>renommé %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
    <message>
        <source>changed %1 %2 &quot;%3&quot;: %4</source>
        <translation>modifié %1 %2 &quot;%3&quot;&#xa0;: %4</translation>
    </message>
    <message>
        <source>changed setting: %1 %2 -&gt; %3</source>
        <translation>réglage modifié&#xa0;: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>changed setting: Password %1 -&gt; %2</source>
        <translation>réglage modifié&#xa0;: Mot de passe %1 -&gt; %2</translation>
    </message>
    <message>
        <source>changed %1 Fav%2 Name &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>nom de %1 Fav%2 modifié &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Binary files</source>
        <translation>Fichiers binaires</translation>
    </message>
    <message>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>Ce fichier a été modifié. Voulez-vous l’enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Fichier ouvert introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>Impossible d’ouvrir le fichier %1&#xa0;: seuls les fichiers .bin contiennent des données utilisateur.</translation>
    </message>
    <message>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>OK enregistre les chaînes qui tiennent, Annuler n’enregistre rien.</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>Choisissez un autre dossier ou un autre nom.</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As.</source>
        <translation>Enregistrez-le ailleurs avec «&#xa0;Enregistrer sous&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent files.</source>
        <translation>%1 n’existe plus ; il est retiré des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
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
        <translation>Universel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>NON</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> OUI</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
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
        <translation>N° prog.</translation>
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
        <translation>Verrou</translation>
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
        <translation>N°</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Type de LNB</translation>
    </message>
    <message>
        <source>LNB Freq 1/2</source>
        <translation>Fréq. LNB 1/2</translation>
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
        <translation>Type d’antenne</translation>
    </message>
    <message>
        <source> Freq.</source>
        <translation> Fréq.</translation>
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
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>N° chaîne</translation>
    </message>
    <message>
        <source>CH No</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Nom (A/Z)</translation>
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
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>On Linux a serial port may be used by the members of the group that owns it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>Sous Linux, un port série peut être utilisé par les membres du groupe auquel il appartient. Ajoutez votre utilisateur au groupe %1 (sudo usermod -aG %2 $USER), puis fermez la session et rouvrez-la.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>«&#xa0;%1&#xa0;» est hors limites&#xa0;: de 0 à %2</translation>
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
        <translation>ligne %1 : texte après un champ entre guillemets</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>ligne %1 : un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>aucune ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>the CSV has no column &quot;%1&quot;</source>
        <translation>le CSV n&apos;a pas de colonne « %1 »</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The serial port %1 is gone: %2</source>
        <translation>Le port série %1 n’est plus disponible&#xa0;: %2</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>La version %1 enregistre %2 chaînes&#xa0;; %3 chaînes de ce document ne sont pas écrites.</translation>
    </message>
    <message>
        <source>%1 channel in %2 of %3 KiB</source>
        <translation>%1&#xa0;chaîne dans %2 sur %3&#xa0;Kio</translation>
    </message>
    <message>
        <source>%1 channels in %2 of %3 KiB</source>
        <translation>%1&#xa0;chaînes dans %2 sur %3&#xa0;Kio</translation>
    </message>
    <message>
        <source>The default data do not fit: the compressed user data take %1 bytes, the receiver has room for %2.</source>
        <translation>Les données par défaut ne tiennent pas&#xa0;: les données utilisateur compressées occupent %1&#xa0;octets, le récepteur a de la place pour %2.</translation>
    </message>
    <message>
        <source>The document holds %1 channels; delete some of them and write again.</source>
        <translation>Le document contient %1&#xa0;chaînes&#xa0;; supprimez-en quelques-unes et écrivez de nouveau.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many.</source>
        <translation>Cela fait %1&#xa0;octets de trop.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many: delete about %2 channels.</source>
        <translation>Cela fait %1&#xa0;octets de trop&#xa0;: supprimez environ %2&#xa0;chaînes.</translation>
    </message>
    <message>
        <source>The receiver did not tell its software version; nothing was sent.</source>
        <translation>Le récepteur n&apos;a pas indiqué sa version logicielle&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The receiver&apos;s layout version is unknown; nothing was sent.</source>
        <translation>La version de format du récepteur est inconnue&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The receiver sent no data.</source>
        <translation>Le récepteur n&apos;a envoyé aucune donnée.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>Impossible de créer un fichier dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Verified: the receiver holds the list as written.</source>
        <translation>Vérifié&#xa0;: le récepteur contient la liste telle qu&apos;elle a été écrite.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data differ from what was written:</source>
        <translation>Les données du récepteur diffèrent de ce qui a été écrit&#xa0;:</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1 de plus)</translation>
    </message>
    <message>
        <source>%1 TV and %2 radio channels, version %3</source>
        <translation>%1&#xa0;chaînes TV et %2&#xa0;chaînes radio, version %3</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s user data</source>
        <translation>Sauvegarde des données utilisateur du récepteur</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s default data</source>
        <translation>Sauvegarde des données par défaut du récepteur</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Écriture…</translation>
    </message>
    <message>
        <source>Reading back to verify…</source>
        <translation>Relecture pour vérification…</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Channel number full!</source>
        <translation>Mémoire des chaînes pleine&#xa0;!</translation>
    </message>
    <message>
        <source>The lists are as they were.</source>
        <translation>Les listes sont restées inchangées.</translation>
    </message>
    <message>
        <source>The channels are as they were.</source>
        <translation>Les chaînes sont restées inchangées.</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Mémoire des transpondeurs pleine&#xa0;!</translation>
    </message>
    <message>
        <source>no channel of the TV list matches the reference</source>
        <translation>aucune chaîne de la liste TV ne correspond à la référence</translation>
    </message>
    <message>
        <source>no channel of the radio list matches the reference</source>
        <translation>aucune chaîne de la liste radio ne correspond à la référence</translation>
    </message>
    <message>
        <source>no row of the CSV matches a channel</source>
        <translation>aucune ligne du CSV ne correspond à une chaîne</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; this document has %3 already.</source>
        <translation>La version %1 stocke %2 chaînes ; ce document en a déjà %3.</translation>
    </message>
    <message>
        <source>the TV list (1..%1)</source>
        <translation>la liste TV (1..%1)</translation>
    </message>
    <message>
        <source>the radio list (1..%1)</source>
        <translation>la liste radio (1..%1)</translation>
    </message>
    <message>
        <source>channels %1 are not in %2</source>
        <translation>les chaînes %1 ne sont pas dans %2</translation>
    </message>
    <message>
        <source>channel %1 is not in %2</source>
        <translation>la chaîne %1 n&apos;est pas dans %2</translation>
    </message>
    <message>
        <source>no channel is chosen</source>
        <translation>aucune chaîne n&apos;est choisie</translation>
    </message>
    <message>
        <source>channels %1 cannot start at %2 in %3</source>
        <translation>les chaînes %1 ne peuvent pas commencer à %2 dans %3</translation>
    </message>
    <message>
        <source>version %1 has no favourite groups 4-6</source>
        <translation>la version %1 n&apos;a pas de groupes de favoris 4-6</translation>
    </message>
    <message>
        <source>no satellite is named &apos;%1&apos;</source>
        <translation>aucun satellite ne s&apos;appelle &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no channel to delete</source>
        <translation>aucune chaîne à supprimer</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s TV list (1..%2)</source>
        <translation>la chaîne %1 n&apos;est pas dans la liste TV de la source (1..%2)</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s radio list (1..%2)</source>
        <translation>la chaîne %1 n&apos;est pas dans la liste radio de la source (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the TV list (1..%2)</source>
        <translation>la position %1 est hors de la liste TV (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the radio list (1..%2)</source>
        <translation>la position %1 est hors de la liste radio (1..%2)</translation>
    </message>
</context>
<context>
    <name>RenameTexts</name>
    <message>
        <source>renamed %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>renommée %1 « %2 » → « %3 »</translation>
    </message>
    <message>
        <source>cut %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>tronquée %1 « %2 » → « %3 »</translation>
    </message>
    <message>
        <source>%1: %2 renamed, %3 cut</source>
        <translation>%1 : %2 renommées, %3 tronquées</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Fichier ouvert introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file %1 is cut off.</source>
        <translation>Le fichier %1 est tronqué.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; a user-data file of its version holds %2 bytes.</source>
        <translation>Il contient %1&#xa0;octets&#xa0;; un fichier de données utilisateur de sa version en contient %2.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>File %1 Opened.  Size : %2</source>
        <translation>Fichier %1 ouvert.  Taille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Recovered the unsaved edits of %1</source>
        <translation>Modifications non enregistrées de %1 récupérées</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create new file : %1</source>
        <translation>Impossible de créer le nouveau fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>User data Unknown!</source>
        <translation>Données utilisateur inconnues&#xa0;!</translation>
    </message>
    <message>
        <source>User data 160K CRC error!</source>
        <translation>Données utilisateur&#xa0;: erreur CRC 160K&#xa0;!</translation>
    </message>
    <message>
        <source>User data param2 CRC error!</source>
        <translation>Données utilisateur&#xa0;: erreur CRC param2&#xa0;!</translation>
    </message>
    <message>
        <source>User data param1 CRC error!</source>
        <translation>Données utilisateur&#xa0;: erreur CRC param1&#xa0;!</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>le récepteur</translation>
    </message>
    <message>
        <source>Got data from receiver</source>
        <translation>Données lues depuis le récepteur</translation>
    </message>
    <message>
        <source>Recovered the unsaved data from the receiver</source>
        <translation>Données non enregistrées du récepteur récupérées</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>Aucun document n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The binary file has been saved  OK</source>
        <translation>Le fichier binaire a été enregistré</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>It holds text, not user data.</source>
        <translation>Il contient du texte, pas des données utilisateur.</translation>
    </message>
    <message>
        <source>%1 byte without a known version string.</source>
        <translation>%1 octet sans chaîne de version connue.</translation>
    </message>
    <message>
        <source>%1 bytes without a known version string.</source>
        <translation>%1 octets sans chaîne de version connue.</translation>
    </message>
    <message>
        <source>%1  user data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  données utilisateur, version %2, %3 chaînes TV et %4 radio</translation>
    </message>
    <message>
        <source>%1  default data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  données par défaut, version %2, %3 chaînes TV et %4 radio</translation>
    </message>
    <message>
        <source>The file is too long for a recovery file.</source>
        <translation>Le fichier est trop long pour un fichier de récupération.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>Le fichier n&apos;est pas un fichier de récupération.</translation>
    </message>
    <message>
        <source>The recovery file names no source.</source>
        <translation>Le fichier de récupération n&apos;indique aucune source.</translation>
    </message>
    <message>
        <source>The recovery file is damaged.</source>
        <translation>Le fichier de récupération est endommagé.</translation>
    </message>
    <message>
        <source>The recovery file is cut off.</source>
        <translation>Le fichier de récupération est tronqué.</translation>
    </message>
    <message>
        <source>The recovery file cannot be read.</source>
        <translation>Le fichier de récupération ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Germam</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Portuguses</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
    </message>
    <message>
        <source>Chinese(GB)</source>
        <translation>Chinois (GB)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>Langue OSD</translation>
    </message>
    <message>
        <source>Audio 1st Language</source>
        <translation>1re langue audio</translation>
    </message>
    <message>
        <source>Audio 2st Language</source>
        <translation>2e langue audio</translation>
    </message>
    <message>
        <source>Audio 3st Language</source>
        <translation>3e langue audio</translation>
    </message>
    <message>
        <source>Audio 4st Language</source>
        <translation>4e langue audio</translation>
    </message>
    <message>
        <source>OSD Color</source>
        <translation>Couleur OSD</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Vin</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Herbe</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Alimentation LNB</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Format d’écran</translation>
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
        <translation>Sortie vidéo</translation>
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
        <translation>Norme TV</translation>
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
        <translation>Démarrer sur</translation>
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
        <translation>Norme UHF</translation>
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
        <translation>Type de service</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Verrou installation</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Delete %1 Channel</source>
        <translation>Supprimer %1 chaîne</translation>
    </message>
    <message>
        <source>Delete %1 Channels</source>
        <translation>Supprimer %1 chaînes</translation>
    </message>
    <message>
        <source>Copy %1 Channel</source>
        <translation>Copier %1 chaîne</translation>
    </message>
    <message>
        <source>Copy %1 Channels</source>
        <translation>Copier %1 chaînes</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channel</source>
        <translation>Définir les attributs de %1 chaîne</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channels</source>
        <translation>Définir les attributs de %1 chaînes</translation>
    </message>
    <message>
        <source>Sort By Name (A-Z)</source>
        <translation>Trier par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort By Name (Z-A)</source>
        <translation>Trier par nom (Z-A)</translation>
    </message>
    <message>
        <source>Sort By Lock</source>
        <translation>Trier par verrou</translation>
    </message>
    <message>
        <source>Sort By Antenna</source>
        <translation>Trier par antenne</translation>
    </message>
    <message>
        <source>Sort By Transponder</source>
        <translation>Trier par transpondeur</translation>
    </message>
    <message>
        <source>Sort By Fav%1</source>
        <translation>Trier par Fav%1</translation>
    </message>
    <message>
        <source>Change Fav%1 Name</source>
        <translation>Renommer Fav%1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Déplacer la chaîne</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message>
        <source>Move %1 Channels</source>
        <translation>Déplacer %1 chaînes</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifier l’antenne</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Modifier le nom du satellite</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Fix Data</source>
        <translation>Corriger les données</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Appliquer l’ordre</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Importer depuis CSV</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importer des transpondeurs</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Rename %1 Channel</source>
        <translation>Renommer %1 chaîne</translation>
    </message>
    <message>
        <source>Rename %1 Channels</source>
        <translation>Renommer %1 chaînes</translation>
    </message>
</context>
<context>
    <name>ToolTexts</name>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 deleted</source>
        <translation>%1&#xa0;: %2 appariées (%3 par programme, %4 par nom), %5 supprimées</translation>
    </message>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 not in the reference</source>
        <translation>%1&#xa0;: %2 appariées (%3 par programme, %4 par nom), %5 absentes de la référence</translation>
    </message>
    <message>
        <source>%1 channel record changed</source>
        <translation>%1&#xa0;enregistrement de chaîne modifié</translation>
    </message>
    <message>
        <source>%1 channel records changed</source>
        <translation>%1&#xa0;enregistrements de chaîne modifiés</translation>
    </message>
    <message>
        <source>row %1: no channel &quot;%2&quot;%3</source>
        <translation>ligne %1&#xa0;: aucune chaîne &quot;%2&quot;%3</translation>
    </message>
    <message>
        <source>row %1: invalid %2 &quot;%3&quot;</source>
        <translation>ligne %1&#xa0;: %2 non valide &quot;%3&quot;</translation>
    </message>
    <message>
        <source>favourite groups 4-6 ignored: version %1 has none</source>
        <translation>groupes favoris 4-6 ignorés&#xa0;: la version %1 n&apos;en a pas</translation>
    </message>
    <message>
        <source>Transponders: %1 added, %2 updated</source>
        <translation>Transpondeurs&#xa0;: %1 ajoutés, %2 mis à jour</translation>
    </message>
    <message>
        <source>No transponder added or updated.</source>
        <translation>Aucun transpondeur ajouté ni mis à jour.</translation>
    </message>
    <message>
        <source>line %1: skipped: %2</source>
        <translation>ligne %1&#xa0;: ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 manquant</translation>
    </message>
    <message>
        <source>invalid %1 &quot;%2&quot;</source>
        <translation>%1 non valide &quot;%2&quot;</translation>
    </message>
    <message>
        <source>frequency %1 MHz is above 65535</source>
        <translation>la fréquence %1&#xa0;MHz dépasse 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is above 65535</source>
        <translation>le débit symbole %1&#xa0;kS/s dépasse 65535</translation>
    </message>
    <message>
        <source>updated transponder %1: %2 symbol rate %3 -&gt; %4</source>
        <translation>transpondeur %1 mis à jour&#xa0;: %2 débit symbole %3 -&gt; %4</translation>
    </message>
    <message>
        <source>differs transponder %1: %2 symbol rate %3 -&gt; %4 (not changed without --update-sr)</source>
        <translation>transpondeur %1 différent&#xa0;: %2 débit symbole %3 -&gt; %4 (non modifié sans --update-sr)</translation>
    </message>
    <message>
        <source>line %1: not added: %2 (Transponder data full!)</source>
        <translation>ligne %1&#xa0;: non ajouté&#xa0;: %2 (Mémoire des transpondeurs pleine&#xa0;!)</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>transpondeur %1 ajouté&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cannot be stored in a channel name, kept as &quot;?&quot;</source>
        <translation>ligne %1&#xa0;: &quot;%2&quot; ne peut pas être enregistré dans un nom de chaîne, conservé comme &quot;?&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cut to &quot;%3&quot;</source>
        <translation>ligne %1&#xa0;: &quot;%2&quot; coupé en &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Read default from receiver</source>
        <translation>Lire les données par défaut du récepteur</translation>
    </message>
    <message>
        <source>Read user data from receiver</source>
        <translation>Lire les données utilisateur du récepteur</translation>
    </message>
    <message>
        <source>Write default to receiver</source>
        <translation>Écrire les données par défaut sur le récepteur</translation>
    </message>
    <message>
        <source>Write user data to receiver</source>
        <translation>Écrire les données utilisateur sur le récepteur</translation>
    </message>
    <message>
        <source>Read software version from receiver</source>
        <translation>Lire la version du logiciel du récepteur</translation>
    </message>
    <message>
        <source>Commnunication time out!</source>
        <translation>Délai de communication dépassé !</translation>
    </message>
    <message>
        <source>Data write OK</source>
        <translation>Données écrites avec succès</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced no data.</source>
        <translation>Données du récepteur inutilisables : le récepteur n&apos;a annoncé aucune donnée.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced %1 bytes, at most %2 fit.</source>
        <translation>Données du récepteur inutilisables : le récepteur a annoncé %1 octets, %2 au plus tiennent.</translation>
    </message>
    <message>
        <source>Data from receiver incomplete: %1 of %2 bytes received.</source>
        <translation>Données du récepteur incomplètes : %1 octets reçus sur %2.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: more than %1 bytes sent.</source>
        <translation>Données du récepteur inutilisables : plus de %1 octets envoyés.</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>Déplacer vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Déplacer vers le &amp;bas</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>Déplacer au déb&amp;ut</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>Déplacer à la &amp;fin</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Clic droit&#xa0;: menu d’édition&#xa0;; double-clic gauche&#xa0;: modifier la chaîne</translation>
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
        <translation>Total TV&#xa0;:</translation>
    </message>
    <message>
        <source>Total Radio :</source>
        <translation>Total radio&#xa0;:</translation>
    </message>
    <message>
        <source>All Channel :</source>
        <translation>Toutes les chaînes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Edit This Channel</source>
        <translation>&amp;Modifier cette chaîne</translation>
    </message>
    <message>
        <source>&amp;Add a New Channel</source>
        <translation>Ajouter une &amp;nouvelle chaîne</translation>
    </message>
    <message>
        <source>&amp;Delete This Channel</source>
        <translation>&amp;Supprimer cette chaîne</translation>
    </message>
    <message>
        <source>Move &amp;Mark</source>
        <translation>Marquer pour &amp;déplacer</translation>
    </message>
    <message>
        <source>Move &amp;Cancel</source>
        <translation>&amp;Annuler le déplacement</translation>
    </message>
    <message>
        <source>Move &amp;Here</source>
        <translation>Déplacer &amp;ici</translation>
    </message>
    <message>
        <source>Move To &amp;Number...</source>
        <translation>Dé&amp;placer au numéro...</translation>
    </message>
    <message>
        <source>Set F&amp;lags...</source>
        <translation>Définir les a&amp;ttributs...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>T&amp;rier</translation>
    </message>
    <message>
        <source>By Program Name(A-Z)</source>
        <translation>Par nom du programme (A-Z)</translation>
    </message>
    <message>
        <source>By Program Name(Z-A)</source>
        <translation>Par nom du programme (Z-A)</translation>
    </message>
    <message>
        <source>By Fav1</source>
        <translation>Par Fav1</translation>
    </message>
    <message>
        <source>By Fav2</source>
        <translation>Par Fav2</translation>
    </message>
    <message>
        <source>By Fav3</source>
        <translation>Par Fav3</translation>
    </message>
    <message>
        <source>By Fav4</source>
        <translation>Par Fav4</translation>
    </message>
    <message>
        <source>By Fav5</source>
        <translation>Par Fav5</translation>
    </message>
    <message>
        <source>By Fav6</source>
        <translation>Par Fav6</translation>
    </message>
    <message>
        <source>By Ant</source>
        <translation>Par antenne</translation>
    </message>
    <message>
        <source>By Tp</source>
        <translation>Par transpondeur</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>Par verrou</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>C&amp;olonnes</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>&amp;Delete Those Channel</source>
        <translation>&amp;Supprimer ces chaînes</translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Supprimer cette chaîne&#xa0;?</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>de 1 à %1</translation>
    </message>
    <message>
        <source>Move to channel number (%1):</source>
        <translation>Déplacer au numéro de chaîne (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro de chaîne %2.</translation>
    </message>
    <message>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>Trié par nom. Les noms des radios sont enregistrés en majuscules.</translation>
    </message>
    <message>
        <source>Program Name(Z/A)</source>
        <translation>Nom (Z/A)</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Nom (A/Z)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>Nom ou numéro de chaîne&#xa0;; Entrée ou F3&#xa0;: suivant, Maj+F3&#xa0;: précédent, Échap&#xa0;: fermer</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Clear the filter to move or sort channels</source>
        <translation>Effacez le filtre pour déplacer ou trier les chaînes</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>%1 chaînes affichées sur %2</translation>
    </message>
    <message>
        <source>Clear the filter (Esc) to move channels.</source>
        <translation>Effacez le filtre (Échap) pour déplacer des chaînes.</translation>
    </message>
    <message>
        <source>Nothing to change: every box is as the marked channels are.</source>
        <translation>Rien à changer : chaque case correspond aux chaînes marquées.</translation>
    </message>
    <message>
        <source>&amp;Rename Channels...</source>
        <translation>Renommer les chaînes...</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>Clic droit&#xa0;: menu d’édition&#xa0;; double-clic gauche&#xa0;: modifier l’antenne</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>Clic droit&#xa0;: menu d’édition&#xa0;; double-clic gauche&#xa0;: modifier le transpondeur</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Clic droit&#xa0;: menu d’édition&#xa0;; double-clic gauche&#xa0;: modifier la chaîne</translation>
    </message>
    <message>
        <source> Antenna </source>
        <translation> Antenne </translation>
    </message>
    <message>
        <source> Transponder </source>
        <translation> Transpondeur </translation>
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
        <translation>Modifier les données de l’antenne</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Modifier le nom du satellite</translation>
    </message>
    <message>
        <source>Add a new transponder</source>
        <translation>Ajouter un nouveau transpondeur</translation>
    </message>
    <message>
        <source>Edit this transponder</source>
        <translation>Modifier ce transpondeur</translation>
    </message>
    <message>
        <source>Detete this transponder</source>
        <translation>Supprimer ce transpondeur</translation>
    </message>
    <message>
        <source>Add a new channel</source>
        <translation>Ajouter une nouvelle chaîne</translation>
    </message>
    <message>
        <source>Edit This Channel</source>
        <translation>Modifier cette chaîne</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Ajouter une nouvelle chaîne</translation>
    </message>
    <message>
        <source>Delete This Channel</source>
        <translation>Supprimer cette chaîne</translation>
    </message>
    <message>
        <source>Transponder [ %1 ] </source>
        <translation>Transpondeur [ %1 ] </translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Supprimer cette chaîne&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm to delete this transponder</source>
        <translation>Supprimer ce transpondeur&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelFilterBar</name>
    <message>
        <source>Filter: name or number</source>
        <translation>Filtre : nom ou numéro</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Shows only the channels whose name contains this text, or the channel of this number; Esc clears the filter</source>
        <translation>N’affiche que les chaînes dont le nom contient ce texte, ou la chaîne de ce numéro ; Échap efface le filtre</translation>
    </message>
    <message>
        <source>Only the channels of this satellite</source>
        <translation>Seulement les chaînes de ce satellite</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Tous les satellites</translation>
    </message>
    <message>
        <source>Free or scrambled</source>
        <translation>En clair ou cryptées</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>En clair</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Cryptées</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillées</translation>
    </message>
    <message>
        <source>Only the locked channels</source>
        <translation>Seulement les chaînes verrouillées</translation>
    </message>
    <message>
        <source>Only the channels of a favourite group, or of none</source>
        <translation>Seulement les chaînes d’un groupe de favoris, ou d’aucun</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Show every channel (Esc)</source>
        <translation>Afficher toutes les chaînes (Échap)</translation>
    </message>
    <message>
        <source>Any group</source>
        <translation>Tout groupe</translation>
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
        <translation>Aucun groupe</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelListPrint</name>
    <message>
        <source>TV channels</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Chaînes radio</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Groupes de favoris</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Données du récepteur</translation>
    </message>
    <message>
        <source>The list has no channels to print.</source>
        <translation>La liste ne contient aucune chaîne à imprimer.</translation>
    </message>
    <message>
        <source>Print the %1 marked channels or all %2 channels of the list?</source>
        <translation>Imprimer les %1 chaînes marquées ou les %2 chaînes de la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Marked Channels</source>
        <translation>Chaînes marquées</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>%1 chaînes écrites dans %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>channels printed of the list&apos;s</comment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Preparing the pages of the list...</source>
        <translation>Préparation des pages de la liste...</translation>
    </message>
    <message>
        <source>Export the %1 marked channels or all of them?</source>
        <translation>Exporter les %1 chaînes marquées ou toutes ?</translation>
    </message>
    <message>
        <source>Export PDF cancelled: no file written.</source>
        <translation>Export PDF annulé : aucun fichier écrit.</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <source>Check Data</source>
        <translation>Vérifier les données</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>Réduit à 13 bits les PID supérieurs à 8191 et efface les numéros de fournisseur absents du document</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas dans la liste.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>Toutes les modifications</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutées</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimées</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Déplacées</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renommées</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifiées</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Satellites and antennas</source>
        <translation>Satellites et antennes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher&#xa0;:</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparaison avec %1</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Aucune différence.</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 différence</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 différences</translation>
    </message>
    <message>
        <source>%1 of %2 differences</source>
        <translation>%1 sur %2 différences</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <source>Delete Channels</source>
        <translation>Supprimer des chaînes</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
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
        <translation>Chaînes à supprimer</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>On satellite</source>
        <translation>Sur le satellite</translation>
    </message>
    <message>
        <source>Without a name</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Duplicates (later copies)</source>
        <translation>Doublons (copies suivantes)</translation>
    </message>
    <message>
        <source>No channel would go.</source>
        <translation>Aucune chaîne ne serait supprimée.</translation>
    </message>
    <message>
        <source>1 channel would go:</source>
        <translation>1 chaîne serait supprimée&#xa0;:</translation>
    </message>
    <message>
        <source>%1 channels would go:</source>
        <translation>%1 chaînes seraient supprimées&#xa0;:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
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
        <translation>Rechercher les doublons</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Polar.</translation>
    </message>
    <message>
        <source>Program No</source>
        <translation>N° programme</translation>
    </message>
    <message>
        <source>Delete Later Copies</source>
        <translation>Supprimer les copies suivantes</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>Aucun doublon.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 groupe</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 groupes</translation>
    </message>
    <message>
        <source>1 later copy</source>
        <translation>1 copie suivante</translation>
    </message>
    <message>
        <source>%1 later copies</source>
        <translation>%1 copies suivantes</translation>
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
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Données utilisateur</translation>
    </message>
    <message>
        <source>Channel lists</source>
        <translation>Listes de chaînes</translation>
    </message>
    <message>
        <source>Satellite lists</source>
        <translation>Listes de satellites</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Appliquer l’ordre de</translation>
    </message>
    <message>
        <source>Channels that are not in the reference:</source>
        <translation>Chaînes absentes de la référence&#xa0;:</translation>
    </message>
    <message>
        <source>Keep them after the matched channels</source>
        <translation>Les garder après les chaînes trouvées</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Les supprimer</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Importer depuis CSV</translation>
    </message>
    <message>
        <source>The rows of the CSV name channels of:</source>
        <translation>Les lignes du CSV nomment des chaînes de&#xa0;:</translation>
    </message>
    <message>
        <source>The TV list</source>
        <translation>La liste TV</translation>
    </message>
    <message>
        <source>The radio list</source>
        <translation>La liste radio</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>TV deleted: %1</source>
        <translation>TV supprimées&#xa0;: %1</translation>
    </message>
    <message>
        <source>TV not in the reference: %1</source>
        <translation>TV absentes de la référence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Radio deleted: %1</source>
        <translation>Radios supprimées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Radio not in the reference: %1</source>
        <translation>Radios absentes de la référence&#xa0;: %1</translation>
    </message>
    <message>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>Lignes de référence TV sans chaîne correspondante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>Lignes de référence radio sans chaîne correspondante&#xa0;: %1</translation>
    </message>
    <message>
        <source>The current antenna has no satellite.</source>
        <translation>L’antenne actuelle n’a pas de satellite.</translation>
    </message>
    <message>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>Choisissez sur la première page une antenne avec un satellite.</translation>
    </message>
    <message>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>Le fichier ne contient pas de &lt;sat&gt;.</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importer des transpondeurs</translation>
    </message>
    <message>
        <source>Transponders for satellite %1 from:</source>
        <translation>Transpondeurs du satellite %1 depuis&#xa0;:</translation>
    </message>
    <message>
        <source>Update symbol rates</source>
        <translation>Mettre à jour les débits symbole</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Stopped: the serial port went away.</source>
        <translation>Arrêté&#xa0;: le port série n’est plus disponible.</translation>
    </message>
    <message>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>Le transfert a été arrêté&#xa0;; le document est resté inchangé.</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>le récepteur</translation>
    </message>
    <message>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>OK écrit les chaînes qui tiennent, Annuler n’écrit rien.</translation>
    </message>
    <message>
        <source>Nothing was sent to the receiver.</source>
        <translation>Rien n’a été envoyé au récepteur.</translation>
    </message>
    <message>
        <source>The list has 1 problem that can make the receiver show or tune channels wrongly:</source>
        <translation>La liste a 1 problème qui peut faire afficher ou régler des chaînes de façon erronée par le récepteur&#xa0;:</translation>
    </message>
    <message>
        <source>The list has %1 problems that can make the receiver show or tune channels wrongly:</source>
        <translation>La liste a %1 problèmes qui peuvent faire afficher ou régler des chaînes de façon erronée par le récepteur&#xa0;:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Check Data...</source>
        <translation>Vérifier les données...</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Écrire quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>Impossible de sauvegarder les données du récepteur.</translation>
    </message>
    <message>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>OK écrit sans sauvegarde, Annuler n’écrit rien.</translation>
    </message>
    <message>
        <source>Written to the receiver: %1</source>
        <translation>Écrit sur le récepteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>; %1 channels left out</source>
        <translation>&#xa0;; %1 chaînes omises</translation>
    </message>
    <message>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>La relecture a été annulée&#xa0;; les données écrites n’ont pas été vérifiées.</translation>
    </message>
    <message>
        <source>The written data could not be read back: %1</source>
        <translation>Impossible de relire les données écrites&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kept in the backup folder:
written: %1
read back: %2
</source>
        <translation>Conservées dans le dossier de sauvegarde&#xa0;:
écrites&#xa0;: %1
relues&#xa0;: %2
</translation>
    </message>
    <message>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>Impossible de conserver dans %1 les données écrites et relues.
</translation>
    </message>
    <message>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>Écrivez à nouveau les données ou réécrivez une sauvegarde avec Actions › Restaurer depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>L’écriture a été annulée.</translation>
    </message>
    <message>
        <source>The receiver may now hold incomplete data.</source>
        <translation>Le récepteur contient peut-être maintenant des données incomplètes.</translation>
    </message>
    <message>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>Écriture inachevée&#xa0;: le récepteur contient peut-être des données incomplètes.</translation>
    </message>
    <message>
        <source>Write the data again before the receiver is used.</source>
        <translation>Écrivez à nouveau les données avant d’utiliser le récepteur.</translation>
    </message>
    <message>
        <source>There is no backup in %1.</source>
        <translation>Il n’y a aucune sauvegarde dans %1.</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Backup to write to the receiver:</source>
        <translation>Sauvegarde à écrire sur le récepteur&#xa0;:</translation>
    </message>
    <message>
        <source>Write the default data (1 channel) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Écrire les données par défaut (1 chaîne) sur le récepteur ? Elles remplacent la liste que le récepteur retrouve lors d’une réinitialisation d’usine.</translation>
    </message>
    <message>
        <source>Write the default data (%1 channels) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Écrire les données par défaut (%1 chaînes) sur le récepteur ? Elles remplacent la liste que le récepteur retrouve lors d’une réinitialisation d’usine.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Reconnect the receiver, then press OK to write back the backup of %1 taken before the write.</source>
        <translation>Rebranchez le récepteur, puis OK réécrit la sauvegarde du %1 faite avant l’écriture.</translation>
    </message>
    <message>
        <source>Press OK to write back the backup of %1 taken before the write.</source>
        <translation>OK réécrit la sauvegarde du %1 faite avant l’écriture.</translation>
    </message>
    <message>
        <source>Cancel keeps that backup for Actions › Restore From Backup...</source>
        <translation>Annuler conserve cette sauvegarde pour Actions › Restaurer depuis une sauvegarde...</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <source>Receiver data</source>
        <translation>Données du récepteur</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Récupérer les modifications non enregistrées de %1 du %2&#xa0;?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1?</source>
        <translation>Abandonner les modifications non enregistrées de %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vantor::RenameDialog</name>
    <message>
        <source>Rename Channels</source>
        <translation>Renommer les chaînes</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Rem&amp;placer par :</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (\1 in the replacement)</source>
        <translation>E&amp;xpression régulière (\1 dans le remplacement)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Whole name</source>
        <translation>Nom &amp;entier</translation>
    </message>
    <message>
        <source>Remove p&amp;refix:</source>
        <translation>Retirer le pré&amp;fixe :</translation>
    </message>
    <message>
        <source>&amp;Add prefix:</source>
        <translation>&amp;Ajouter un préfixe :</translation>
    </message>
    <message>
        <source>Remove s&amp;uffix:</source>
        <translation>Retirer le s&amp;uffixe :</translation>
    </message>
    <message>
        <source>A&amp;dd suffix:</source>
        <translation>Ajouter un suffi&amp;xe :</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>MAJUSCULES</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Casse De Titre</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>Ca&amp;se:</source>
        <translation>Ca&amp;sse :</translation>
    </message>
    <message>
        <source>&amp;Trim and squeeze spaces</source>
        <translation>Rogner et réduire les espaces (&amp;t)</translation>
    </message>
    <message>
        <source>The text to find is not a regular expression: %1</source>
        <translation>Le texte à rechercher n&apos;est pas une expression régulière : %1</translation>
    </message>
    <message>
        <source>%1 names stay as they are and are not listed.</source>
        <translation>%1 noms restent tels quels et ne sont pas listés.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
</context>
<context>
    <name>vantor::RenamePreviewModel</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>cut to %1 characters</source>
        <translation>tronqué à %1 caractères</translation>
    </message>
    <message>
        <source>stored as ?: %1</source>
        <translation>enregistré en ? : %1</translation>
    </message>
    <message>
        <source>another channel of its transponder has this name</source>
        <translation>une autre chaîne de son transpondeur a ce nom</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name now</source>
        <translation>Nom actuel</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>Nom après</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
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
        <translation>Définir les attributs</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>Plein&#xa0;: inchangé sur chaque chaîne. Coché&#xa0;: activé. Vide&#xa0;: désactivé.</translation>
    </message>
    <message>
        <source>Channel %1 of the TV list</source>
        <translation>Chaîne %1 de la liste TV</translation>
    </message>
    <message>
        <source>Channel %1 of the radio list</source>
        <translation>Chaîne %1 de la liste radio</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>Chaînes %1 à %2 de la liste TV</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>Chaînes %1 à %2 de la liste radio</translation>
    </message>
    <message>
        <source>%1 shown channels of the TV list, %2 to %3</source>
        <translation>%1 chaînes affichées de la liste TV, %2 à %3</translation>
    </message>
    <message>
        <source>%1 shown channels of the radio list, %2 to %3</source>
        <translation>%1 chaînes affichées de la liste radio, %2 à %3</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <source>Data Version :</source>
        <translation>Version des données&#xa0;:</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>UHF Channel</source>
        <translation>Canal UHF</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Current TV CH</source>
        <translation>Chaîne TV actuelle</translation>
    </message>
    <message>
        <source>Current Radio CH</source>
        <translation>Chaîne radio actuelle</translation>
    </message>
    <message>
        <source>Total Channel</source>
        <translation>Total des chaînes</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Type de service</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Verrou installation</translation>
    </message>
    <message>
        <source>TV Group Name</source>
        <translation>Nom du groupe TV</translation>
    </message>
    <message>
        <source>Radio Group Name</source>
        <translation>Nom du groupe radio</translation>
    </message>
    <message>
        <source>Fav%1 Name</source>
        <translation>Nom de Fav%1</translation>
    </message>
</context>
<context>
    <name>vantor::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>vantor::SourceListPane</name>
    <message>
        <source>Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)</source>
        <translation>Glissez les chaînes marquées sur la liste, ou appuyez sur «&#xa0;Copier dans la liste&#xa0;» (Ctrl+Maj+C)</translation>
    </message>
    <message>
        <source>Close the source list</source>
        <translation>Fermer la liste source</translation>
    </message>
    <message>
        <source>Copy to &amp;List</source>
        <translation>Copier dans la &amp;liste</translation>
    </message>
    <message>
        <source>Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)</source>
        <translation>Copier les chaînes marquées après la ligne en surbrillance de la liste (Ctrl+Maj+C)</translation>
    </message>
    <message>
        <source>Copy &amp;Missing</source>
        <translation>Copier les &amp;manquantes</translation>
    </message>
    <message>
        <source>Copy every channel the list does not have to its end</source>
        <translation>Copier à la fin de la liste chaque chaîne qu’elle n’a pas</translation>
    </message>
    <message>
        <source>Copy Channels</source>
        <translation>Copier des chaînes</translation>
    </message>
    <message>
        <source>%1 of the marked channels are in the list already.</source>
        <translation>%1 des chaînes marquées sont déjà dans la liste.</translation>
    </message>
    <message>
        <source>Copy Again</source>
        <translation>Copier à nouveau</translation>
    </message>
    <message>
        <source>Skip Them</source>
        <translation>Les ignorer</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>TV %1 · Radio %2 · %3 free</source>
        <translation>TV %1 · Radio %2 · %3 libres</translation>
    </message>
    <message>
        <source>%1 of %2 transponders</source>
        <translation>%1 sur %2 transpondeurs</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Données du récepteur</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Ouvrir ...</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;Enregistrer ...</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Enregistrer &amp;sous ...</translation>
    </message>
    <message>
        <source>&amp;Close ...</source>
        <translation>&amp;Fermer ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Chaîne</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>&amp;Read From Receiver</source>
        <translation>&amp;Lire depuis le récepteur</translation>
    </message>
    <message>
        <source>&amp;Default Data</source>
        <translation>Données par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;User Data</source>
        <translation>Données &amp;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Write To Receiver</source>
        <translation>É&amp;crire sur le récepteur</translation>
    </message>
    <message>
        <source>Restore From &amp;Backup...</source>
        <translation>Restaurer depuis une &amp;sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Apply Or&amp;der From...</source>
        <translation>Appliquer l’or&amp;dre de...</translation>
    </message>
    <message>
        <source>&amp;Import From CSV...</source>
        <translation>&amp;Importer depuis CSV...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>&amp;Comparer avec un fichier...</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>&amp;Importer des transpondeurs...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Ouvrir ...</translation>
    </message>
    <message>
        <source>Close ...</source>
        <translation>Fermer ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Enregistrer ...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <source>Read Default Data From Reciver</source>
        <translation>Lire les données par défaut du récepteur</translation>
    </message>
    <message>
        <source>Write Default Data To Receiver</source>
        <translation>Écrire les données par défaut sur le récepteur</translation>
    </message>
    <message>
        <source>Read User Data From Receiver</source>
        <translation>Lire les données utilisateur du récepteur</translation>
    </message>
    <message>
        <source>Write User Data To Reciver</source>
        <translation>Écrire les données utilisateur sur le récepteur</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Antenna+TP+Channel</source>
        <translation>Antenne+TP+Chaîne</translation>
    </message>
    <message>
        <source>All Channel Edit</source>
        <translation>Modifier toutes les chaînes</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>Backup: </source>
        <translation>Sauvegarde&#xa0;: </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>&amp;Delete Channels...</source>
        <translation>&amp;Supprimer des chaînes...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>Rechercher les &amp;doublons</translation>
    </message>
    <message>
        <source>&amp;Check Data</source>
        <translation>&amp;Vérifier les données</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels From...</source>
        <translation>&amp;Copier des chaînes depuis...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <source>Antenna Edit</source>
        <translation>Modifier l’antenne</translation>
    </message>
    <message>
        <source>Antenna No</source>
        <translation>N° d’antenne</translation>
    </message>
    <message>
        <source>Ant Type</source>
        <translation>Type d’antenne</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>LNB Tpye</source>
        <translation>Type de LNB</translation>
    </message>
    <message>
        <source>LNB Frequency 1</source>
        <translation>Fréquence LNB 1</translation>
    </message>
    <message>
        <source>LNB Frequency 2</source>
        <translation>Fréquence LNB 2</translation>
    </message>
    <message>
        <source>22KHz Tone</source>
        <translation>Tonalité 22KHz</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Modifier le nom du satellite</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nom du satellite</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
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
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Mémoire des transpondeurs pleine&#xa0;!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sauter</translation>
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
        <translation>N° de chaîne</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Nom de la chaîne</translation>
    </message>
    <message>
        <source>Program Number</source>
        <translation>Numéro de programme</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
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
        <translation>PID télétexte</translation>
    </message>
    <message>
        <source> Antenna ID</source>
        <translation> ID d’antenne</translation>
    </message>
    <message>
        <source> Satelite Name</source>
        <translation> Nom du satellite</translation>
    </message>
    <message>
        <source> Transpoder ID</source>
        <translation> ID du transpondeur</translation>
    </message>
    <message>
        <source> Provider Name</source>
        <translation> Nom du fournisseur</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Antenna %1 has no satellite: the receiver cannot tune this channel. Store it anyway?</source>
        <translation>L’antenne %1 n’a pas de satellite : le récepteur ne peut pas capter cette chaîne. L’enregistrer quand même ?</translation>
    </message>
</context>
<context>
    <name>vantor::TForm5</name>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 bauds</translation>
    </message>
    <message>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 sur %2 octets, %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <source>About Vantor</source>
        <translation>À propos de Vantor</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Version 1.3</translation>
    </message>
    <message>
        <source>For IRD Sattilite Data Editor</source>
        <translation>Éditeur de données satellite IRD</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Choisir le port COM</translation>
    </message>
    <message>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>Sauvegarder les données du récepteur avant d’y écrire</translation>
    </message>
    <message>
        <source>Read the data back after writing and compare</source>
        <translation>Relire les données après l’écriture et comparer</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
