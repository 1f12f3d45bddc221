<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CheckTexts</name>
    <message>
        <source>video pid</source>
        <translation>PID видео</translation>
    </message>
    <message>
        <source>audio pid</source>
        <translation>PID аудио</translation>
    </message>
    <message>
        <source>pcr pid</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>teletext pid</source>
        <translation>PID телетекста</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>нет спутника</translation>
    </message>
    <message>
        <source>transponder %1 is free</source>
        <translation>транспондер %1 свободен</translation>
    </message>
    <message>
        <source>transponder %1 belongs to satellite %2</source>
        <translation>транспондер %1 относится к спутнику %2</translation>
    </message>
    <message>
        <source>antenna %1 has no satellite</source>
        <translation>у антенны %1 нет спутника</translation>
    </message>
    <message>
        <source>%1 %2 above %3</source>
        <translation>%1 %2 больше %3</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>нет названия</translation>
    </message>
    <message>
        <source>provider %1 beyond %2</source>
        <translation>провайдер %1 больше %2</translation>
    </message>
    <message>
        <source>duplicate of %1 %2</source>
        <translation>дубликат %1 %2</translation>
    </message>
    <message>
        <source>Transponder %1: same frequency and polarity as transponder %2</source>
        <translation>Транспондер %1: та же частота и поляризация, что у транспондера %2</translation>
    </message>
    <message>
        <source>%1 (fixed)</source>
        <translation>%1 (исправлено)</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>проблем нет</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>Проблем: %1</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>Проблем: %1</translation>
    </message>
    <message>
        <source>Nothing here has one safe repair.</source>
        <translation>Ни одну из этих проблем нельзя надёжно исправить.</translation>
    </message>
    <message>
        <source>1 problem fixed.</source>
        <translation>Исправлена 1 проблема.</translation>
    </message>
    <message>
        <source>%1 problems fixed.</source>
        <translation>Исправлено проблем: %1.</translation>
    </message>
</context>
<context>
    <name>ConfirmationTexts</name>
    <message>
        <source>1 channel</source>
        <translation>1 канал</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 кан.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>Ни один канал этой антенны не использует этот транспондер.</translation>
    </message>
    <message>
        <source>%1 of this antenna go with it.</source>
        <translation>Вместе с ним будут удалены: %1 этой антенны.</translation>
    </message>
</context>
<context>
    <name>CopyTexts</name>
    <message>
        <source>copied %1 -&gt; %2 %3</source>
        <translation>скопирован %1 -&gt; %2 %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: channel list full</source>
        <translation>пропущен %1 %2: список каналов полон</translation>
    </message>
    <message>
        <source>skipped %1 %2: no satellite %3</source>
        <translation>пропущен %1 %2: нет спутника %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: no antenna for %3</source>
        <translation>пропущен %1 %2: нет антенны для %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: transponder data full</source>
        <translation>пропущен %1 %2: данные транспондеров заполнены</translation>
    </message>
    <message>
        <source>added transponder %1 %2 %3 on %4</source>
        <translation>добавлен транспондер %1 %2 %3 на %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponder added</source>
        <translation>%1: скопировано %2, пропущено %3, добавлено транспондеров: %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponders added</source>
        <translation>%1: скопировано %2, пропущено %3, добавлено транспондеров: %4</translation>
    </message>
    <message>
        <source>%1: nothing to copy</source>
        <translation>%1: нечего копировать</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>renamed satellite %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>спутник %1 переименован &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>changed antenna %1: %2</source>
        <translation>антенна %1 изменена: %2</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>транспондер %1 добавлен: %2</translation>
    </message>
    <message>
        <source>deleted transponder %1</source>
        <translation>транспондер %1 удалён</translation>
    </message>
    <message>
        <source>changed transponder %1: %2 -&gt; %3</source>
        <translation>транспондер %1 изменён: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>deleted %1 %2 &quot;%3&quot;</source>
        <translation>удалён %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>added %1 %2 &quot;%3&quot;</source>
        <translation>добавлен %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>moved %1 %2 -&gt; %3 &quot;%4&quot;</source>
        <translation>перемещён %1 %2 -&gt; %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>renamed %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>переименован %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
    <message>
        <source>changed %1 %2 &quot;%3&quot;: %4</source>
        <translation>изменён %1 %2 &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>changed setting: %1 %2 -&gt; %3</source>
        <translation>настройка изменена: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>changed setting: Password %1 -&gt; %2</source>
        <translation>настройка изменена: Пароль %1 -&gt; %2</translation>
    </message>
    <message>
        <source>changed %1 Fav%2 Name &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>название %1 Fav%2 изменено &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Binary files</source>
        <translation>Двоичные файлы</translation>
    </message>
    <message>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>Этот файл был изменён. Сохранить его?</translation>
    </message>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Открытый файл не найден: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>Не удаётся открыть файл %1: пользовательские данные хранятся только в файлах .bin.</translation>
    </message>
    <message>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>Нажмите OK, чтобы сохранить поместившиеся каналы, или «Отмена», чтобы ничего не сохранять.</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>Выберите другую папку или другое имя.</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As.</source>
        <translation>Сохраните его в другом месте командой «Сохранить как».</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent files.</source>
        <translation>%1 больше не существует и удаляется из недавних файлов.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Fixed</source>
        <translation>Фиксированная</translation>
    </message>
    <message>
        <source>DiSEqC 1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Универсал</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Порт A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>Порт B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>Порт C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>Порт D</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> ВКЛ</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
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
        <translation>№ прогр.</translation>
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
        <translation>Блок.</translation>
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
        <translation>№</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>LNB Freq 1/2</source>
        <translation>Част. LNB 1/2</translation>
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
        <translation>Тип антенны</translation>
    </message>
    <message>
        <source> Freq.</source>
        <translation> Частота</translation>
    </message>
    <message>
        <source> SR</source>
        <translation> SR</translation>
    </message>
    <message>
        <source> Polar</source>
        <translation> Поляр.</translation>
    </message>
    <message>
        <source> TP Id</source>
        <translation> ID TP</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>№ кан.</translation>
    </message>
    <message>
        <source>CH No</source>
        <translation>№ кан.</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Название (А/Я)</translation>
    </message>
    <message>
        <source> Ant.</source>
        <translation> Ант.</translation>
    </message>
    <message>
        <source>  Satellite</source>
        <translation>  Спутник</translation>
    </message>
    <message>
        <source>TP Id</source>
        <translation>ID TP</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Поляр.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропуск</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодир.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>On Linux a serial port may be used by the members of the group that owns it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>В Linux последовательным портом могут пользоваться члены группы, которой он принадлежит. Добавьте своего пользователя в группу %1 (sudo usermod -aG %2 $USER), затем выйдите из системы и войдите снова.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>«%1» вне диапазона: от 0 до %2</translation>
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
        <translation>строка %1: текст после поля в кавычках</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>строка %1: поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>нет строки заголовка</translation>
    </message>
    <message>
        <source>the CSV has no column &quot;%1&quot;</source>
        <translation>в CSV нет столбца «%1»</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>The serial port %1 is gone: %2</source>
        <translation>Последовательный порт %1 больше недоступен: %2</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>Версия %1 хранит не более %2 кан.; не будут записаны каналы этого документа: %3.</translation>
    </message>
    <message>
        <source>%1 channel in %2 of %3 KiB</source>
        <translation>Каналов: %1 в %2 из %3 КиБ</translation>
    </message>
    <message>
        <source>%1 channels in %2 of %3 KiB</source>
        <translation>Каналов: %1 в %2 из %3 КиБ</translation>
    </message>
    <message>
        <source>The default data do not fit: the compressed user data take %1 bytes, the receiver has room for %2.</source>
        <translation>Данные по умолчанию не помещаются: сжатые пользовательские данные занимают %1 байт, в ресивере есть место для %2.</translation>
    </message>
    <message>
        <source>The document holds %1 channels; delete some of them and write again.</source>
        <translation>В документе каналов: %1; удалите часть из них и запишите снова.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many.</source>
        <translation>Это на %1 байт больше.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many: delete about %2 channels.</source>
        <translation>Это на %1 байт больше: удалите примерно %2 каналов.</translation>
    </message>
    <message>
        <source>The receiver did not tell its software version; nothing was sent.</source>
        <translation>Ресивер не сообщил версию программы; ничего не отправлено.</translation>
    </message>
    <message>
        <source>The receiver&apos;s layout version is unknown; nothing was sent.</source>
        <translation>Версия формата ресивера неизвестна; ничего не отправлено.</translation>
    </message>
    <message>
        <source>The receiver sent no data.</source>
        <translation>Ресивер не прислал данных.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>Не удаётся создать файл в %1: %2</translation>
    </message>
    <message>
        <source>Verified: the receiver holds the list as written.</source>
        <translation>Проверено: в ресивере список в том виде, в каком он записан.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data differ from what was written:</source>
        <translation>Данные ресивера отличаются от записанных:</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(ещё %1)</translation>
    </message>
    <message>
        <source>%1 TV and %2 radio channels, version %3</source>
        <translation>каналов ТВ: %1, радио: %2, версия %3</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s user data</source>
        <translation>Резервное копирование пользовательских данных ресивера</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s default data</source>
        <translation>Резервное копирование данных ресивера по умолчанию</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Запись…</translation>
    </message>
    <message>
        <source>Reading back to verify…</source>
        <translation>Обратное чтение для проверки…</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Channel number full!</source>
        <translation>Память каналов заполнена!</translation>
    </message>
    <message>
        <source>The lists are as they were.</source>
        <translation>Списки не изменились.</translation>
    </message>
    <message>
        <source>The channels are as they were.</source>
        <translation>Каналы не изменились.</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Память транспондеров заполнена!</translation>
    </message>
    <message>
        <source>no channel of the TV list matches the reference</source>
        <translation>ни один канал списка ТВ не совпадает с образцом</translation>
    </message>
    <message>
        <source>no channel of the radio list matches the reference</source>
        <translation>ни один канал списка радио не совпадает с образцом</translation>
    </message>
    <message>
        <source>no row of the CSV matches a channel</source>
        <translation>ни одна строка CSV не совпадает с каналом</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; this document has %3 already.</source>
        <translation>Версия %1 хранит %2 каналов; в этом документе уже %3.</translation>
    </message>
    <message>
        <source>the TV list (1..%1)</source>
        <translation>списке ТВ (1..%1)</translation>
    </message>
    <message>
        <source>the radio list (1..%1)</source>
        <translation>списке радио (1..%1)</translation>
    </message>
    <message>
        <source>channels %1 are not in %2</source>
        <translation>каналов %1 нет в %2</translation>
    </message>
    <message>
        <source>channel %1 is not in %2</source>
        <translation>канала %1 нет в %2</translation>
    </message>
    <message>
        <source>no channel is chosen</source>
        <translation>не выбран ни один канал</translation>
    </message>
    <message>
        <source>channels %1 cannot start at %2 in %3</source>
        <translation>каналы %1 не могут начинаться с %2 в %3</translation>
    </message>
    <message>
        <source>version %1 has no favourite groups 4-6</source>
        <translation>в версии %1 нет групп избранного 4-6</translation>
    </message>
    <message>
        <source>no satellite is named &apos;%1&apos;</source>
        <translation>нет спутника с именем &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no channel to delete</source>
        <translation>нет каналов для удаления</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s TV list (1..%2)</source>
        <translation>канала %1 нет в списке ТВ источника (1..%2)</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s radio list (1..%2)</source>
        <translation>канала %1 нет в списке радио источника (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the TV list (1..%2)</source>
        <translation>позиция %1 вне списка ТВ (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the radio list (1..%2)</source>
        <translation>позиция %1 вне списка радио (1..%2)</translation>
    </message>
</context>
<context>
    <name>RenameTexts</name>
    <message>
        <source>renamed %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>переименован %1 «%2» → «%3»</translation>
    </message>
    <message>
        <source>cut %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>сокращён %1 «%2» → «%3»</translation>
    </message>
    <message>
        <source>%1: %2 renamed, %3 cut</source>
        <translation>%1: переименовано %2, сокращено %3</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Opened file not found : %1</source>
        <translation>Открытый файл не найден: %1</translation>
    </message>
    <message>
        <source>The file %1 is cut off.</source>
        <translation>Файл %1 обрезан.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; a user-data file of its version holds %2 bytes.</source>
        <translation>Он содержит %1 байт; файл пользовательских данных этой версии содержит %2 байт.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>File %1 Opened.  Size : %2</source>
        <translation>Файл %1 открыт.  Размер: %2</translation>
    </message>
    <message>
        <source>Recovered the unsaved edits of %1</source>
        <translation>Восстановлены несохранённые изменения %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Cannot create new file : %1</source>
        <translation>Не удаётся создать новый файл: %1</translation>
    </message>
    <message>
        <source>User data Unknown!</source>
        <translation>Неизвестные пользовательские данные!</translation>
    </message>
    <message>
        <source>User data 160K CRC error!</source>
        <translation>Пользовательские данные: ошибка CRC 160K!</translation>
    </message>
    <message>
        <source>User data param2 CRC error!</source>
        <translation>Пользовательские данные: ошибка CRC param2!</translation>
    </message>
    <message>
        <source>User data param1 CRC error!</source>
        <translation>Пользовательские данные: ошибка CRC param1!</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>ресивер</translation>
    </message>
    <message>
        <source>Got data from receiver</source>
        <translation>Данные получены из ресивера</translation>
    </message>
    <message>
        <source>Recovered the unsaved data from the receiver</source>
        <translation>Восстановлены несохранённые данные ресивера</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>Нет открытого документа.</translation>
    </message>
    <message>
        <source>The binary file has been saved  OK</source>
        <translation>Двоичный файл сохранён</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>It holds text, not user data.</source>
        <translation>Он содержит текст, а не пользовательские данные.</translation>
    </message>
    <message>
        <source>%1 byte without a known version string.</source>
        <translation>%1 байт без известной строки версии.</translation>
    </message>
    <message>
        <source>%1 bytes without a known version string.</source>
        <translation>%1 байт без известной строки версии.</translation>
    </message>
    <message>
        <source>%1  user data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  пользовательские данные, версия %2, каналов: ТВ %3, радио %4</translation>
    </message>
    <message>
        <source>%1  default data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  данные по умолчанию, версия %2, каналов: ТВ %3, радио %4</translation>
    </message>
    <message>
        <source>The file is too long for a recovery file.</source>
        <translation>Файл слишком длинный для файла восстановления.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>Файл не является файлом восстановления.</translation>
    </message>
    <message>
        <source>The recovery file names no source.</source>
        <translation>В файле восстановления не указан источник.</translation>
    </message>
    <message>
        <source>The recovery file is damaged.</source>
        <translation>Файл восстановления повреждён.</translation>
    </message>
    <message>
        <source>The recovery file is cut off.</source>
        <translation>Файл восстановления обрезан.</translation>
    </message>
    <message>
        <source>The recovery file cannot be read.</source>
        <translation>Не удаётся прочитать файл восстановления.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Germam</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Portuguses</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Chinese(GB)</source>
        <translation>Китайский (GB)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>Язык меню</translation>
    </message>
    <message>
        <source>Audio 1st Language</source>
        <translation>1-й язык звука</translation>
    </message>
    <message>
        <source>Audio 2st Language</source>
        <translation>2-й язык звука</translation>
    </message>
    <message>
        <source>Audio 3st Language</source>
        <translation>3-й язык звука</translation>
    </message>
    <message>
        <source>Audio 4st Language</source>
        <translation>4-й язык звука</translation>
    </message>
    <message>
        <source>OSD Color</source>
        <translation>Цвет меню</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Океан</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Вино</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Трава</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>Питание LNB</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>Формат экрана</translation>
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
        <translation>Видеовыход</translation>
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
        <translation>Система ТВ</translation>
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
        <translation>Канал при включении</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>UHF Standard</source>
        <translation>Стандарт UHF</translation>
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
        <translation>Тип службы</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Родительский замок</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Блокировка установки</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Delete %1 Channel</source>
        <translation>Удаление каналов (%1)</translation>
    </message>
    <message>
        <source>Delete %1 Channels</source>
        <translation>Удаление каналов (%1)</translation>
    </message>
    <message>
        <source>Copy %1 Channel</source>
        <translation>Копирование каналов (%1)</translation>
    </message>
    <message>
        <source>Copy %1 Channels</source>
        <translation>Копирование каналов (%1)</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channel</source>
        <translation>Атрибуты каналов (%1)</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channels</source>
        <translation>Атрибуты каналов (%1)</translation>
    </message>
    <message>
        <source>Sort By Name (A-Z)</source>
        <translation>Сортировка по названию (А-Я)</translation>
    </message>
    <message>
        <source>Sort By Name (Z-A)</source>
        <translation>Сортировка по названию (Я-А)</translation>
    </message>
    <message>
        <source>Sort By Lock</source>
        <translation>Сортировка по блокировке</translation>
    </message>
    <message>
        <source>Sort By Antenna</source>
        <translation>Сортировка по антенне</translation>
    </message>
    <message>
        <source>Sort By Transponder</source>
        <translation>Сортировка по транспондеру</translation>
    </message>
    <message>
        <source>Sort By Fav%1</source>
        <translation>Сортировка по Fav%1</translation>
    </message>
    <message>
        <source>Change Fav%1 Name</source>
        <translation>Изменение названия Fav%1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Изменение: %1</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удаление канала</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Перемещение канала</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удаление транспондера</translation>
    </message>
    <message>
        <source>Move %1 Channels</source>
        <translation>Перемещение каналов (%1)</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменение канала</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменение транспондера</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Изменение антенны</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Изменение названия спутника</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавление канала</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавление транспондера</translation>
    </message>
    <message>
        <source>Fix Data</source>
        <translation>Исправление данных</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Применение порядка</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Импорт из CSV</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Изменение пароля</translation>
    </message>
    <message>
        <source>Rename %1 Channel</source>
        <translation>Переименовать %1 канал</translation>
    </message>
    <message>
        <source>Rename %1 Channels</source>
        <translation>Переименовать каналы: %1</translation>
    </message>
</context>
<context>
    <name>ToolTexts</name>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 deleted</source>
        <translation>%1: сопоставлено %2 (%3 по программе, %4 по названию), удалено %5</translation>
    </message>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 not in the reference</source>
        <translation>%1: сопоставлено %2 (%3 по программе, %4 по названию), нет в образце: %5</translation>
    </message>
    <message>
        <source>%1 channel record changed</source>
        <translation>Изменено записей каналов: %1</translation>
    </message>
    <message>
        <source>%1 channel records changed</source>
        <translation>Изменено записей каналов: %1</translation>
    </message>
    <message>
        <source>row %1: no channel &quot;%2&quot;%3</source>
        <translation>строка %1: нет канала &quot;%2&quot;%3</translation>
    </message>
    <message>
        <source>row %1: invalid %2 &quot;%3&quot;</source>
        <translation>строка %1: недопустимое %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>favourite groups 4-6 ignored: version %1 has none</source>
        <translation>группы избранного 4-6 пропущены: в версии %1 их нет</translation>
    </message>
    <message>
        <source>Transponders: %1 added, %2 updated</source>
        <translation>Транспондеры: добавлено %1, обновлено %2</translation>
    </message>
    <message>
        <source>No transponder added or updated.</source>
        <translation>Ни один транспондер не добавлен и не обновлён.</translation>
    </message>
    <message>
        <source>line %1: skipped: %2</source>
        <translation>строка %1: пропущено: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>нет %1</translation>
    </message>
    <message>
        <source>invalid %1 &quot;%2&quot;</source>
        <translation>недопустимое %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>frequency %1 MHz is above 65535</source>
        <translation>частота %1 МГц больше 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is above 65535</source>
        <translation>символьная скорость %1 кС/с больше 65535</translation>
    </message>
    <message>
        <source>updated transponder %1: %2 symbol rate %3 -&gt; %4</source>
        <translation>транспондер %1 обновлён: %2 символьная скорость %3 -&gt; %4</translation>
    </message>
    <message>
        <source>differs transponder %1: %2 symbol rate %3 -&gt; %4 (not changed without --update-sr)</source>
        <translation>транспондер %1 отличается: %2 символьная скорость %3 -&gt; %4 (без --update-sr не изменяется)</translation>
    </message>
    <message>
        <source>line %1: not added: %2 (Transponder data full!)</source>
        <translation>строка %1: не добавлено: %2 (Память транспондеров заполнена!)</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>транспондер %1 добавлен: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cannot be stored in a channel name, kept as &quot;?&quot;</source>
        <translation>строка %1: &quot;%2&quot; нельзя сохранить в имени канала, оставлено как &quot;?&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cut to &quot;%3&quot;</source>
        <translation>строка %1: &quot;%2&quot; сокращено до &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Read default from receiver</source>
        <translation>Чтение данных по умолчанию из ресивера</translation>
    </message>
    <message>
        <source>Read user data from receiver</source>
        <translation>Чтение пользовательских данных из ресивера</translation>
    </message>
    <message>
        <source>Write default to receiver</source>
        <translation>Запись данных по умолчанию в ресивер</translation>
    </message>
    <message>
        <source>Write user data to receiver</source>
        <translation>Запись пользовательских данных в ресивер</translation>
    </message>
    <message>
        <source>Read software version from receiver</source>
        <translation>Чтение версии ПО из ресивера</translation>
    </message>
    <message>
        <source>Commnunication time out!</source>
        <translation>Истекло время ожидания связи!</translation>
    </message>
    <message>
        <source>Data write OK</source>
        <translation>Данные успешно записаны</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced no data.</source>
        <translation>Данные от ресивера непригодны: ресивер не объявил данных.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced %1 bytes, at most %2 fit.</source>
        <translation>Данные от ресивера непригодны: ресивер объявил %1 байт, помещается не более %2.</translation>
    </message>
    <message>
        <source>Data from receiver incomplete: %1 of %2 bytes received.</source>
        <translation>Данные от ресивера неполны: получено %1 из %2 байт.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: more than %1 bytes sent.</source>
        <translation>Данные от ресивера непригодны: отправлено более %1 байт.</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Переместить вни&amp;з</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>Переместить в на&amp;чало</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>Переместить в &amp;конец</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Правая кнопка мыши: меню правки, двойной щелчок: изменить канал</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Total TV :</source>
        <translation>Всего ТВ:</translation>
    </message>
    <message>
        <source>Total Radio :</source>
        <translation>Всего радио:</translation>
    </message>
    <message>
        <source>All Channel :</source>
        <translation>Всего каналов:</translation>
    </message>
    <message>
        <source>&amp;Edit This Channel</source>
        <translation>&amp;Изменить этот канал</translation>
    </message>
    <message>
        <source>&amp;Add a New Channel</source>
        <translation>&amp;Добавить новый канал</translation>
    </message>
    <message>
        <source>&amp;Delete This Channel</source>
        <translation>&amp;Удалить этот канал</translation>
    </message>
    <message>
        <source>Move &amp;Mark</source>
        <translation>&amp;Отметить для перемещения</translation>
    </message>
    <message>
        <source>Move &amp;Cancel</source>
        <translation>Отменить пере&amp;мещение</translation>
    </message>
    <message>
        <source>Move &amp;Here</source>
        <translation>Переместить &amp;сюда</translation>
    </message>
    <message>
        <source>Move To &amp;Number...</source>
        <translation>Переместить на &amp;номер...</translation>
    </message>
    <message>
        <source>Set F&amp;lags...</source>
        <translation>Установить &amp;атрибуты...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>Сор&amp;тировка</translation>
    </message>
    <message>
        <source>By Program Name(A-Z)</source>
        <translation>По названию программы (А-Я)</translation>
    </message>
    <message>
        <source>By Program Name(Z-A)</source>
        <translation>По названию программы (Я-А)</translation>
    </message>
    <message>
        <source>By Fav1</source>
        <translation>По Fav1</translation>
    </message>
    <message>
        <source>By Fav2</source>
        <translation>По Fav2</translation>
    </message>
    <message>
        <source>By Fav3</source>
        <translation>По Fav3</translation>
    </message>
    <message>
        <source>By Fav4</source>
        <translation>По Fav4</translation>
    </message>
    <message>
        <source>By Fav5</source>
        <translation>По Fav5</translation>
    </message>
    <message>
        <source>By Fav6</source>
        <translation>По Fav6</translation>
    </message>
    <message>
        <source>By Ant</source>
        <translation>По антенне</translation>
    </message>
    <message>
        <source>By Tp</source>
        <translation>По транспондеру</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>По блокировке</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>Стол&amp;бцы</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропуск</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <source>&amp;Delete Those Channel</source>
        <translation>&amp;Удалить эти каналы</translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Удалить этот канал?</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>от 1 до %1</translation>
    </message>
    <message>
        <source>Move to channel number (%1):</source>
        <translation>Переместить на номер канала (%1):</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>«%1» не является номером канала в диапазоне %2.</translation>
    </message>
    <message>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>Отсортировано по названию. Названия радиоканалов хранятся заглавными буквами.</translation>
    </message>
    <message>
        <source>Program Name(Z/A)</source>
        <translation>Название (Я/А)</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>Название (А/Я)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>Название или номер канала; Enter или F3: далее, Shift+F3: назад, Esc: закрыть</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Найти назад</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Clear the filter to move or sort channels</source>
        <translation>Сбросьте фильтр, чтобы перемещать или сортировать каналы</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>Показано каналов: %1 из %2</translation>
    </message>
    <message>
        <source>Clear the filter (Esc) to move channels.</source>
        <translation>Сбросьте фильтр (Esc), чтобы перемещать каналы.</translation>
    </message>
    <message>
        <source>Nothing to change: every box is as the marked channels are.</source>
        <translation>Нечего менять: каждый флажок соответствует отмеченным каналам.</translation>
    </message>
    <message>
        <source>&amp;Rename Channels...</source>
        <translation>Переименовать каналы...</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>Правая кнопка мыши: меню правки, двойной щелчок: изменить антенну</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>Правая кнопка мыши: меню правки, двойной щелчок: изменить транспондер</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>Правая кнопка мыши: меню правки, двойной щелчок: изменить канал</translation>
    </message>
    <message>
        <source> Antenna </source>
        <translation> Антенна </translation>
    </message>
    <message>
        <source> Transponder </source>
        <translation> Транспондер </translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Edit Antenna Data</source>
        <translation>Изменить данные антенны</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Изменение названия спутника</translation>
    </message>
    <message>
        <source>Add a new transponder</source>
        <translation>Добавить новый транспондер</translation>
    </message>
    <message>
        <source>Edit this transponder</source>
        <translation>Изменить этот транспондер</translation>
    </message>
    <message>
        <source>Detete this transponder</source>
        <translation>Удалить этот транспондер</translation>
    </message>
    <message>
        <source>Add a new channel</source>
        <translation>Добавить новый канал</translation>
    </message>
    <message>
        <source>Edit This Channel</source>
        <translation>Изменить этот канал</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>Добавить новый канал</translation>
    </message>
    <message>
        <source>Delete This Channel</source>
        <translation>Удалить этот канал</translation>
    </message>
    <message>
        <source>Transponder [ %1 ] </source>
        <translation>Транспондер [ %1 ] </translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>Удалить этот канал?</translation>
    </message>
    <message>
        <source>Confirm to delete this transponder</source>
        <translation>Удалить этот транспондер?</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelFilterBar</name>
    <message>
        <source>Filter: name or number</source>
        <translation>Фильтр: название или номер</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Shows only the channels whose name contains this text, or the channel of this number; Esc clears the filter</source>
        <translation>Показывает только каналы, в названии которых есть этот текст, или канал с этим номером; Esc сбрасывает фильтр</translation>
    </message>
    <message>
        <source>Only the channels of this satellite</source>
        <translation>Только каналы этого спутника</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>Все спутники</translation>
    </message>
    <message>
        <source>Free or scrambled</source>
        <translation>Откр. или кодир.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Открытые</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированные</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокированные</translation>
    </message>
    <message>
        <source>Only the locked channels</source>
        <translation>Только заблокированные каналы</translation>
    </message>
    <message>
        <source>Only the channels of a favourite group, or of none</source>
        <translation>Только каналы группы избранного или без группы</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Show every channel (Esc)</source>
        <translation>Показать все каналы (Esc)</translation>
    </message>
    <message>
        <source>Any group</source>
        <translation>Любая группа</translation>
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
        <translation>Без группы</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelListPrint</name>
    <message>
        <source>TV channels</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>Группы избранного</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Скорость потока</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Данные ресивера</translation>
    </message>
    <message>
        <source>The list has no channels to print.</source>
        <translation>В списке нет каналов для печати.</translation>
    </message>
    <message>
        <source>Print the %1 marked channels or all %2 channels of the list?</source>
        <translation>Напечатать отмеченные каналы (%1) или все каналы списка (%2)?</translation>
    </message>
    <message>
        <source>Marked Channels</source>
        <translation>Отмеченные каналы</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>Файлы PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>Записано каналов: %1 в %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>channels printed of the list&apos;s</comment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Preparing the pages of the list...</source>
        <translation>Подготовка страниц списка...</translation>
    </message>
    <message>
        <source>Export the %1 marked channels or all of them?</source>
        <translation>Экспортировать отмеченные каналы (%1) или все?</translation>
    </message>
    <message>
        <source>Export PDF cancelled: no file written.</source>
        <translation>Экспорт в PDF отменён: файл не записан.</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <source>Check Data</source>
        <translation>Проверка данных</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>Обрезает PID больше 8191 до 13 бит и очищает номера провайдеров, которых нет в документе</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>«%1» нет в списке.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>Сравнить с файлом</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>Все изменения</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Перемещено</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Переименовано</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Satellites and antennas</source>
        <translation>Спутники и антенны</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показать:</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Сравнение с %1</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>Различий нет.</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 различие</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>Различий: %1</translation>
    </message>
    <message>
        <source>%1 of %2 differences</source>
        <translation>Различий: %1 из %2</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <source>Delete Channels</source>
        <translation>Удаление каналов</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Channels that go</source>
        <translation>Удаляемые каналы</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>On satellite</source>
        <translation>На спутнике</translation>
    </message>
    <message>
        <source>Without a name</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Duplicates (later copies)</source>
        <translation>Дубликаты (поздние копии)</translation>
    </message>
    <message>
        <source>No channel would go.</source>
        <translation>Ни один канал не будет удалён.</translation>
    </message>
    <message>
        <source>1 channel would go:</source>
        <translation>Будет удалён 1 канал:</translation>
    </message>
    <message>
        <source>%1 channels would go:</source>
        <translation>Каналы, которые будут удалены (%1):</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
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
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>Поляр.</translation>
    </message>
    <message>
        <source>Program No</source>
        <translation>№ прогр.</translation>
    </message>
    <message>
        <source>Delete Later Copies</source>
        <translation>Удалить поздние копии</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>Дубликатов нет.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 группа</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>групп: %1</translation>
    </message>
    <message>
        <source>1 later copy</source>
        <translation>1 поздняя копия</translation>
    </message>
    <message>
        <source>%1 later copies</source>
        <translation>поздних копий: %1</translation>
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
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>Пользовательские данные</translation>
    </message>
    <message>
        <source>Channel lists</source>
        <translation>Списки каналов</translation>
    </message>
    <message>
        <source>Satellite lists</source>
        <translation>Списки спутников</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Применить порядок из</translation>
    </message>
    <message>
        <source>Channels that are not in the reference:</source>
        <translation>Каналы, которых нет в образце:</translation>
    </message>
    <message>
        <source>Keep them after the matched channels</source>
        <translation>Оставить их после найденных каналов</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>Удалить их</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>Импорт из CSV</translation>
    </message>
    <message>
        <source>The rows of the CSV name channels of:</source>
        <translation>Строки CSV относятся к списку:</translation>
    </message>
    <message>
        <source>The TV list</source>
        <translation>Список ТВ</translation>
    </message>
    <message>
        <source>The radio list</source>
        <translation>Список радио</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>TV deleted: %1</source>
        <translation>Удалено ТВ: %1</translation>
    </message>
    <message>
        <source>TV not in the reference: %1</source>
        <translation>ТВ нет в образце: %1</translation>
    </message>
    <message>
        <source>Radio deleted: %1</source>
        <translation>Удалено радио: %1</translation>
    </message>
    <message>
        <source>Radio not in the reference: %1</source>
        <translation>Радио нет в образце: %1</translation>
    </message>
    <message>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>Строки образца ТВ без подходящего канала: %1</translation>
    </message>
    <message>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>Строки образца радио без подходящего канала: %1</translation>
    </message>
    <message>
        <source>The current antenna has no satellite.</source>
        <translation>У текущей антенны нет спутника.</translation>
    </message>
    <message>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>Выберите на первой странице антенну со спутником.</translation>
    </message>
    <message>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>В файле нет &lt;sat&gt;.</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>Transponders for satellite %1 from:</source>
        <translation>Транспондеры для спутника %1 из:</translation>
    </message>
    <message>
        <source>Update symbol rates</source>
        <translation>Обновить скорости потока</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Stopped: the serial port went away.</source>
        <translation>Остановлено: последовательный порт недоступен.</translation>
    </message>
    <message>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>Передача остановлена; документ не изменился.</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>ресивер</translation>
    </message>
    <message>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>Нажмите OK, чтобы записать поместившиеся каналы, или «Отмена», чтобы ничего не записывать.</translation>
    </message>
    <message>
        <source>Nothing was sent to the receiver.</source>
        <translation>В ресивер ничего не отправлено.</translation>
    </message>
    <message>
        <source>The list has 1 problem that can make the receiver show or tune channels wrongly:</source>
        <translation>В списке 1 проблема, из-за которой ресивер может неправильно показывать или настраивать каналы:</translation>
    </message>
    <message>
        <source>The list has %1 problems that can make the receiver show or tune channels wrongly:</source>
        <translation>В списке есть проблемы (%1), из-за которых ресивер может неправильно показывать или настраивать каналы:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>Check Data...</source>
        <translation>Проверить данные...</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>Всё равно записать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>Не удалось создать резервную копию данных ресивера.</translation>
    </message>
    <message>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>Нажмите OK, чтобы записать без резервной копии, или «Отмена», чтобы ничего не записывать.</translation>
    </message>
    <message>
        <source>Written to the receiver: %1</source>
        <translation>Записано в ресивер: %1</translation>
    </message>
    <message>
        <source>; %1 channels left out</source>
        <translation>; пропущено каналов: %1</translation>
    </message>
    <message>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>Обратное чтение отменено; записанные данные не проверены.</translation>
    </message>
    <message>
        <source>The written data could not be read back: %1</source>
        <translation>Не удалось прочитать записанные данные обратно: %1</translation>
    </message>
    <message>
        <source>Kept in the backup folder:
written: %1
read back: %2
</source>
        <translation>Сохранено в папке резервных копий:
записано: %1
прочитано: %2
</translation>
    </message>
    <message>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>Не удалось сохранить записанные и прочитанные данные в %1.
</translation>
    </message>
    <message>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>Запишите данные ещё раз или запишите резервную копию командой Действия › Восстановить из резервной копии.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>Запись отменена.</translation>
    </message>
    <message>
        <source>The receiver may now hold incomplete data.</source>
        <translation>Теперь в ресивере могут быть неполные данные.</translation>
    </message>
    <message>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>Запись не завершена: в ресивере могут быть неполные данные.</translation>
    </message>
    <message>
        <source>Write the data again before the receiver is used.</source>
        <translation>Запишите данные ещё раз, прежде чем пользоваться ресивером.</translation>
    </message>
    <message>
        <source>There is no backup in %1.</source>
        <translation>В %1 нет резервной копии.</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>Backup to write to the receiver:</source>
        <translation>Резервная копия для записи в ресивер:</translation>
    </message>
    <message>
        <source>Write the default data (1 channel) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Записать данные по умолчанию (1 канал) в ресивер? Они заменят список, к которому ресивер возвращается при сбросе к заводским настройкам.</translation>
    </message>
    <message>
        <source>Write the default data (%1 channels) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>Записать данные по умолчанию (каналов: %1) в ресивер? Они заменят список, к которому ресивер возвращается при сбросе к заводским настройкам.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Reconnect the receiver, then press OK to write back the backup of %1 taken before the write.</source>
        <translation>Снова подключите ресивер, затем нажмите OK, чтобы записать резервную копию от %1, сделанную перед записью.</translation>
    </message>
    <message>
        <source>Press OK to write back the backup of %1 taken before the write.</source>
        <translation>Нажмите OK, чтобы записать резервную копию от %1, сделанную перед записью.</translation>
    </message>
    <message>
        <source>Cancel keeps that backup for Actions › Restore From Backup...</source>
        <translation>«Отмена» сохраняет эту копию для команды Действия › Восстановить из резервной копии...</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <source>Receiver data</source>
        <translation>Данные ресивера</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>Восстановить несохранённые изменения в %1 от %2?</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1?</source>
        <translation>Отбросить несохранённые изменения в %1?</translation>
    </message>
</context>
<context>
    <name>vantor::RenameDialog</name>
    <message>
        <source>Rename Channels</source>
        <translation>Переименовать каналы</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>&amp;Заменить на:</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (\1 in the replacement)</source>
        <translation>&amp;Регулярное выражение (\1 в замене)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>&amp;Whole name</source>
        <translation>&amp;Имя целиком</translation>
    </message>
    <message>
        <source>Remove p&amp;refix:</source>
        <translation>Убрать &amp;префикс:</translation>
    </message>
    <message>
        <source>&amp;Add prefix:</source>
        <translation>&amp;Добавить префикс:</translation>
    </message>
    <message>
        <source>Remove s&amp;uffix:</source>
        <translation>Убрать &amp;суффикс:</translation>
    </message>
    <message>
        <source>A&amp;dd suffix:</source>
        <translation>Д&amp;обавить суффикс:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Не менять</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>ПРОПИСНЫЕ</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Каждое Слово С Прописной</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>строчные</translation>
    </message>
    <message>
        <source>Ca&amp;se:</source>
        <translation>Ре&amp;гистр:</translation>
    </message>
    <message>
        <source>&amp;Trim and squeeze spaces</source>
        <translation>Убрать лишние &amp;пробелы</translation>
    </message>
    <message>
        <source>The text to find is not a regular expression: %1</source>
        <translation>Искомый текст не является регулярным выражением: %1</translation>
    </message>
    <message>
        <source>%1 names stay as they are and are not listed.</source>
        <translation>%1 имён остаются без изменений и не показаны.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Переименовать %1</translation>
    </message>
</context>
<context>
    <name>vantor::RenamePreviewModel</name>
    <message>
        <source>empty</source>
        <translation>пустое</translation>
    </message>
    <message>
        <source>cut to %1 characters</source>
        <translation>сокращено до %1 символов</translation>
    </message>
    <message>
        <source>stored as ?: %1</source>
        <translation>сохранено как ?: %1</translation>
    </message>
    <message>
        <source>another channel of its transponder has this name</source>
        <translation>у другого канала того же транспондера такое же имя</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name now</source>
        <translation>Имя сейчас</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>Имя после</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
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
        <translation>Атрибуты каналов</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропуск</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>Закрашено: без изменений у каждого канала. Отмечено: установить. Пусто: снять.</translation>
    </message>
    <message>
        <source>Channel %1 of the TV list</source>
        <translation>Канал %1 списка ТВ</translation>
    </message>
    <message>
        <source>Channel %1 of the radio list</source>
        <translation>Канал %1 списка радио</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>Каналы с %1 по %2 списка ТВ</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>Каналы с %1 по %2 списка радио</translation>
    </message>
    <message>
        <source>%1 shown channels of the TV list, %2 to %3</source>
        <translation>Показанные каналы списка ТВ (%1), с %2 по %3</translation>
    </message>
    <message>
        <source>%1 shown channels of the radio list, %2 to %3</source>
        <translation>Показанные каналы списка радио (%1), с %2 по %3</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <source>Data Version :</source>
        <translation>Версия данных:</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Системные настройки</translation>
    </message>
    <message>
        <source>UHF Channel</source>
        <translation>Канал UHF</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Current TV CH</source>
        <translation>Текущий ТВ-канал</translation>
    </message>
    <message>
        <source>Current Radio CH</source>
        <translation>Текущий радиоканал</translation>
    </message>
    <message>
        <source>Total Channel</source>
        <translation>Всего каналов</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>Тип службы</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>Родительский замок</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>Блокировка установки</translation>
    </message>
    <message>
        <source>TV Group Name</source>
        <translation>Название группы ТВ</translation>
    </message>
    <message>
        <source>Radio Group Name</source>
        <translation>Название группы радио</translation>
    </message>
    <message>
        <source>Fav%1 Name</source>
        <translation>Название Fav%1</translation>
    </message>
</context>
<context>
    <name>vantor::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>vantor::SourceListPane</name>
    <message>
        <source>Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)</source>
        <translation>Перетащите отмеченные каналы в список или нажмите «Копировать в список» (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Close the source list</source>
        <translation>Закрыть список-источник</translation>
    </message>
    <message>
        <source>Copy to &amp;List</source>
        <translation>Копировать в &amp;список</translation>
    </message>
    <message>
        <source>Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)</source>
        <translation>Копировать отмеченные каналы после выделенной строки списка (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Copy &amp;Missing</source>
        <translation>Копировать &amp;недостающие</translation>
    </message>
    <message>
        <source>Copy every channel the list does not have to its end</source>
        <translation>Копировать в конец списка все каналы, которых в нём нет</translation>
    </message>
    <message>
        <source>Copy Channels</source>
        <translation>Копирование каналов</translation>
    </message>
    <message>
        <source>%1 of the marked channels are in the list already.</source>
        <translation>%1 из отмеченных каналов уже есть в списке.</translation>
    </message>
    <message>
        <source>Copy Again</source>
        <translation>Копировать снова</translation>
    </message>
    <message>
        <source>Skip Them</source>
        <translation>Пропустить их</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>TV %1 · Radio %2 · %3 free</source>
        <translation>ТВ %1 · Радио %2 · свободно %3</translation>
    </message>
    <message>
        <source>%1 of %2 transponders</source>
        <translation>TP: %1 из %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>Данные ресивера</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Открыть ...</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;Сохранить ...</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>Сохранить &amp;как ...</translation>
    </message>
    <message>
        <source>&amp;Close ...</source>
        <translation>&amp;Закрыть ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Канал</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Действия</translation>
    </message>
    <message>
        <source>&amp;Read From Receiver</source>
        <translation>&amp;Прочитать из ресивера</translation>
    </message>
    <message>
        <source>&amp;Default Data</source>
        <translation>&amp;Данные по умолчанию</translation>
    </message>
    <message>
        <source>&amp;User Data</source>
        <translation>&amp;Пользовательские данные</translation>
    </message>
    <message>
        <source>&amp;Write To Receiver</source>
        <translation>&amp;Записать в ресивер</translation>
    </message>
    <message>
        <source>Restore From &amp;Backup...</source>
        <translation>&amp;Восстановить из резервной копии...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Apply Or&amp;der From...</source>
        <translation>&amp;Применить порядок из...</translation>
    </message>
    <message>
        <source>&amp;Import From CSV...</source>
        <translation>&amp;Импорт из CSV...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>&amp;Сравнить с файлом...</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>&amp;Импорт транспондеров...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Открыть ...</translation>
    </message>
    <message>
        <source>Close ...</source>
        <translation>Закрыть ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>Сохранить ...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>Сохранить как ...</translation>
    </message>
    <message>
        <source>Read Default Data From Reciver</source>
        <translation>Прочитать данные по умолчанию из ресивера</translation>
    </message>
    <message>
        <source>Write Default Data To Receiver</source>
        <translation>Записать данные по умолчанию в ресивер</translation>
    </message>
    <message>
        <source>Read User Data From Receiver</source>
        <translation>Прочитать пользовательские данные из ресивера</translation>
    </message>
    <message>
        <source>Write User Data To Reciver</source>
        <translation>Записать пользовательские данные в ресивер</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Antenna+TP+Channel</source>
        <translation>Антенна+TP+Канал</translation>
    </message>
    <message>
        <source>All Channel Edit</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Системные настройки</translation>
    </message>
    <message>
        <source>Backup: </source>
        <translation>Резервная копия: </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>&amp;Delete Channels...</source>
        <translation>&amp;Удалить каналы...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>Найти &amp;дубликаты</translation>
    </message>
    <message>
        <source>&amp;Check Data</source>
        <translation>Про&amp;верить данные</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Пе&amp;чать...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Экспорт в PDF...</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels From...</source>
        <translation>Копи&amp;ровать каналы из...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Сочетания клавиш</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <source>Antenna Edit</source>
        <translation>Изменение антенны</translation>
    </message>
    <message>
        <source>Antenna No</source>
        <translation>№ антенны</translation>
    </message>
    <message>
        <source>Ant Type</source>
        <translation>Тип антенны</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>LNB Tpye</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>LNB Frequency 1</source>
        <translation>Частота LNB 1</translation>
    </message>
    <message>
        <source>LNB Frequency 2</source>
        <translation>Частота LNB 2</translation>
    </message>
    <message>
        <source>22KHz Tone</source>
        <translation>Тон 22KHz</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>Изменение названия спутника</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Название спутника</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменение транспондера</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Верт</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Гор</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Скорость потока</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавление транспондера</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>Память транспондеров заполнена!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <source>Edit Channel</source>
        <translation>Изменение канала</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропуск</translation>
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
        <translation>№ канала</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Название канала</translation>
    </message>
    <message>
        <source>Program Number</source>
        <translation>Номер программы</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID видео</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID аудио</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>PID телетекста</translation>
    </message>
    <message>
        <source> Antenna ID</source>
        <translation> ID антенны</translation>
    </message>
    <message>
        <source> Satelite Name</source>
        <translation> Спутник</translation>
    </message>
    <message>
        <source> Transpoder ID</source>
        <translation> ID транспондера</translation>
    </message>
    <message>
        <source> Provider Name</source>
        <translation> Провайдер</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавление канала</translation>
    </message>
    <message>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Antenna %1 has no satellite: the receiver cannot tune this channel. Store it anyway?</source>
        <translation>У антенны %1 нет спутника: приёмник не сможет настроить этот канал. Всё равно сохранить?</translation>
    </message>
</context>
<context>
    <name>vantor::TForm5</name>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 бод</translation>
    </message>
    <message>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 из %2 байт, %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <source>About Vantor</source>
        <translation>О программе Vantor</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Версия 1.3</translation>
    </message>
    <message>
        <source>For IRD Sattilite Data Editor</source>
        <translation>Редактор спутниковых данных IRD</translation>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>Выберите COM-порт</translation>
    </message>
    <message>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>Создавать резервную копию данных ресивера перед записью</translation>
    </message>
    <message>
        <source>Read the data back after writing and compare</source>
        <translation>После записи читать данные обратно и сравнивать</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>Новый язык будет использоваться после перезапуска.</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
