<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CheckTexts</name>
    <message>
        <source>video pid</source>
        <translation>PID الفيديو</translation>
    </message>
    <message>
        <source>audio pid</source>
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>pcr pid</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>teletext pid</source>
        <translation>PID النص المرئي</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1 %2 %3: %4</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>لا يوجد قمر صناعي</translation>
    </message>
    <message>
        <source>transponder %1 is free</source>
        <translation>المرسل المستجيب %1 فارغ</translation>
    </message>
    <message>
        <source>transponder %1 belongs to satellite %2</source>
        <translation>المرسل المستجيب %1 يتبع القمر الصناعي %2</translation>
    </message>
    <message>
        <source>antenna %1 has no satellite</source>
        <translation>الهوائي %1 بلا قمر صناعي</translation>
    </message>
    <message>
        <source>%1 %2 above %3</source>
        <translation>%1 %2 أعلى من %3</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>بلا اسم</translation>
    </message>
    <message>
        <source>provider %1 beyond %2</source>
        <translation>المزود %1 يتجاوز %2</translation>
    </message>
    <message>
        <source>duplicate of %1 %2</source>
        <translation>نسخة مكررة من %1 %2</translation>
    </message>
    <message>
        <source>Transponder %1: same frequency and polarity as transponder %2</source>
        <translation>المرسل المستجيب %1: نفس التردد والاستقطاب مثل المرسل المستجيب %2</translation>
    </message>
    <message>
        <source>%1 (fixed)</source>
        <translation>%1 (تم الإصلاح)</translation>
    </message>
    <message>
        <source>no problems</source>
        <translation>لا توجد مشكلات</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>مشكلات: %1</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>مشكلات: %1</translation>
    </message>
    <message>
        <source>Nothing here has one safe repair.</source>
        <translation>لا يوجد هنا ما له إصلاح آمن.</translation>
    </message>
    <message>
        <source>1 problem fixed.</source>
        <translation>تم إصلاح مشكلة واحدة.</translation>
    </message>
    <message>
        <source>%1 problems fixed.</source>
        <translation>تم إصلاح المشكلات: %1.</translation>
    </message>
</context>
<context>
    <name>ConfirmationTexts</name>
    <message>
        <source>1 channel</source>
        <translation>قناة واحدة</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 قناة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> و%1 أخرى</translation>
    </message>
    <message>
        <source>No channel of this antenna uses this transponder.</source>
        <translation>لا توجد قناة لهذا الهوائي تستخدم هذا المرسل المستجيب.</translation>
    </message>
    <message>
        <source>%1 of this antenna go with it.</source>
        <translation>سيُحذف معه: %1 لهذا الهوائي.</translation>
    </message>
</context>
<context>
    <name>CopyTexts</name>
    <message>
        <source>copied %1 -&gt; %2 %3</source>
        <translation>نُسخت %1 -&gt; %2 %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: channel list full</source>
        <translation>تُخطيت %1 %2: قائمة القنوات ممتلئة</translation>
    </message>
    <message>
        <source>skipped %1 %2: no satellite %3</source>
        <translation>تُخطيت %1 %2: لا يوجد قمر صناعي %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: no antenna for %3</source>
        <translation>تُخطيت %1 %2: لا يوجد هوائي لـ %3</translation>
    </message>
    <message>
        <source>skipped %1 %2: transponder data full</source>
        <translation>تُخطيت %1 %2: بيانات المرسلات المستجيبة ممتلئة</translation>
    </message>
    <message>
        <source>added transponder %1 %2 %3 on %4</source>
        <translation>أُضيف مرسل مستجيب %1 %2 %3 على %4</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponder added</source>
        <translation>%1: نُسخ %2، تُخطي %3، أُضيف %4 مرسل مستجيب</translation>
    </message>
    <message>
        <source>%1: %2 copied, %3 skipped, %4 transponders added</source>
        <translation>%1: نُسخ %2، تُخطي %3، أُضيف %4 مرسل مستجيب</translation>
    </message>
    <message>
        <source>%1: nothing to copy</source>
        <translation>%1: لا شيء للنسخ</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>renamed satellite %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>أعيدت تسمية القمر الصناعي %1 &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>changed antenna %1: %2</source>
        <translation>تم تغيير الهوائي %1: %2</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>تمت إضافة المرسل المستجيب %1: %2</translation>
    </message>
    <message>
        <source>deleted transponder %1</source>
        <translation>تم حذف المرسل المستجيب %1</translation>
    </message>
    <message>
        <source>changed transponder %1: %2 -&gt; %3</source>
        <translation>تم تغيير المرسل المستجيب %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>deleted %1 %2 &quot;%3&quot;</source>
        <translation>محذوف %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>added %1 %2 &quot;%3&quot;</source>
        <translation>مضاف %1 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>moved %1 %2 -&gt; %3 &quot;%4&quot;</source>
        <translation>منقول %1 %2 -&gt; %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>renamed %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>أعيدت تسمية %1 %2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
    <message>
        <source>changed %1 %2 &quot;%3&quot;: %4</source>
        <translation>تم تغيير %1 %2 &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>changed setting: %1 %2 -&gt; %3</source>
        <translation>تم تغيير الإعداد: %1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>changed setting: Password %1 -&gt; %2</source>
        <translation>تم تغيير الإعداد: كلمة المرور %1 -&gt; %2</translation>
    </message>
    <message>
        <source>changed %1 Fav%2 Name &quot;%3&quot; -&gt; &quot;%4&quot;</source>
        <translation>تم تغيير اسم %1 Fav%2 &quot;%3&quot; -&gt; &quot;%4&quot;</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Binary files</source>
        <translation>ملفات ثنائية</translation>
    </message>
    <message>
        <source>This file has been modified .Do you want to save ?</source>
        <translation>تم تعديل هذا الملف. هل تريد حفظه؟</translation>
    </message>
    <message>
        <source>Opened file not found : %1</source>
        <translation>لم يتم العثور على الملف المفتوح: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: only .bin files hold user data.</source>
        <translation>لا يمكن فتح الملف %1: بيانات المستخدم موجودة في ملفات ‎.bin فقط.</translation>
    </message>
    <message>
        <source>File %1 already exist.
Do you want to overwrite it?</source>
        <translation>الملف %1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Press OK to save the channels that fit, Cancel to save nothing.</source>
        <translation>اضغط «موافق» لحفظ القنوات التي تتسع، أو «إلغاء» لعدم حفظ أي شيء.</translation>
    </message>
    <message>
        <source>Choose another folder or name.</source>
        <translation>اختر مجلدًا أو اسمًا آخر.</translation>
    </message>
    <message>
        <source>Save it elsewhere with Save As.</source>
        <translation>احفظه في مكان آخر باستخدام «حفظ باسم».</translation>
    </message>
    <message>
        <source>%1 is no longer there; it leaves the recent files.</source>
        <translation>لم يعد %1 موجودًا؛ ستتم إزالته من الملفات الأخيرة.</translation>
    </message>
</context>
<context>
    <name>FieldTexts</name>
    <message>
        <source>Fixed</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>DiSEqC 1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>عالمي</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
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
        <translation>المنفذ A</translation>
    </message>
    <message>
        <source>Port B</source>
        <translation>المنفذ B</translation>
    </message>
    <message>
        <source>Port C</source>
        <translation>المنفذ C</translation>
    </message>
    <message>
        <source>Port D</source>
        <translation>المنفذ D</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> تشغيل</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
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
        <translation>رقم البرنامج</translation>
    </message>
    <message>
        <source> V. Pid</source>
        <translation> PID فيديو</translation>
    </message>
    <message>
        <source> A. Pid</source>
        <translation> PID صوت</translation>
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
        <translation>قفل</translation>
    </message>
    <message>
        <source>FAV 1</source>
        <translation>مفضلة 1</translation>
    </message>
    <message>
        <source>FAV 2</source>
        <translation>مفضلة 2</translation>
    </message>
    <message>
        <source>FAV 3</source>
        <translation>مفضلة 3</translation>
    </message>
    <message>
        <source>FAV 4</source>
        <translation>مفضلة 4</translation>
    </message>
    <message>
        <source>FAV 5</source>
        <translation>مفضلة 5</translation>
    </message>
    <message>
        <source>FAV 6</source>
        <translation>مفضلة 6</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>نوع LNB</translation>
    </message>
    <message>
        <source>LNB Freq 1/2</source>
        <translation>تردد LNB 1/2</translation>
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
        <translation>نوع الهوائي</translation>
    </message>
    <message>
        <source> Freq.</source>
        <translation> التردد</translation>
    </message>
    <message>
        <source> SR</source>
        <translation> SR</translation>
    </message>
    <message>
        <source> Polar</source>
        <translation> الاستقطاب</translation>
    </message>
    <message>
        <source> TP Id</source>
        <translation> معرّف TP</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>اسم البرنامج</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>CH No</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>اسم البرنامج (A/Z)</translation>
    </message>
    <message>
        <source> Ant.</source>
        <translation> هوائي</translation>
    </message>
    <message>
        <source>  Satellite</source>
        <translation>  القمر الصناعي</translation>
    </message>
    <message>
        <source>TP Id</source>
        <translation>معرّف TP</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>المزود</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>On Linux a serial port may be used by the members of the group that owns it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>في لينكس يستطيع استخدام المنفذ التسلسلي أعضاءُ المجموعة التي تملكه. أضف مستخدمك إلى المجموعة %1 (sudo usermod -aG %2 $USER)، ثم سجّل الخروج وادخل من جديد.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» ليس عددًا صحيحًا صالحًا</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is out of range: 0 to %2</source>
        <translation>«%1» خارج النطاق: من 0 إلى %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReaderTexts</name>
    <message>
        <source>line %1: text after a quoted field</source>
        <translation>السطر %1: نص بعد حقل بين علامتي اقتباس</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>السطر %1: حقل بين علامتي اقتباس غير مغلق</translation>
    </message>
    <message>
        <source>no header line</source>
        <translation>لا يوجد سطر عناوين</translation>
    </message>
    <message>
        <source>the CSV has no column &quot;%1&quot;</source>
        <translation>لا يحتوي ملف CSV على العمود &quot;%1&quot;</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>السطر %1، العمود %2: %3</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>The serial port %1 is gone: %2</source>
        <translation>لم يعد المنفذ التسلسلي %1 موجودًا: %2</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; %3 channels of this document are not written.</source>
        <translation>الإصدار %1 يخزن %2 قناة؛ لن تُكتب %3 قناة من هذا المستند.</translation>
    </message>
    <message>
        <source>%1 channel in %2 of %3 KiB</source>
        <translation>%1 قناة في %2 من %3 KiB</translation>
    </message>
    <message>
        <source>%1 channels in %2 of %3 KiB</source>
        <translation>%1 قناة في %2 من %3 KiB</translation>
    </message>
    <message>
        <source>The default data do not fit: the compressed user data take %1 bytes, the receiver has room for %2.</source>
        <translation>البيانات الافتراضية لا تتسع: بيانات المستخدم المضغوطة تشغل %1 بايت، وجهاز الاستقبال يتسع لـ %2.</translation>
    </message>
    <message>
        <source>The document holds %1 channels; delete some of them and write again.</source>
        <translation>يحتوي المستند على %1 قناة؛ احذف بعضها واكتب مرة أخرى.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many.</source>
        <translation>هذا يزيد بمقدار %1 بايت.</translation>
    </message>
    <message>
        <source>That is %1 bytes too many: delete about %2 channels.</source>
        <translation>هذا يزيد بمقدار %1 بايت: احذف نحو %2 قناة.</translation>
    </message>
    <message>
        <source>The receiver did not tell its software version; nothing was sent.</source>
        <translation>لم يذكر جهاز الاستقبال إصدار برنامجه؛ لم يُرسل شيء.</translation>
    </message>
    <message>
        <source>The receiver&apos;s layout version is unknown; nothing was sent.</source>
        <translation>إصدار تخطيط جهاز الاستقبال غير معروف؛ لم يُرسل شيء.</translation>
    </message>
    <message>
        <source>The receiver sent no data.</source>
        <translation>لم يرسل جهاز الاستقبال أي بيانات.</translation>
    </message>
    <message>
        <source>Cannot create a file in %1: %2</source>
        <translation>تعذر إنشاء ملف في %1: %2</translation>
    </message>
    <message>
        <source>Verified: the receiver holds the list as written.</source>
        <translation>تم التحقق: يحتفظ جهاز الاستقبال بالقائمة كما كُتبت.</translation>
    </message>
    <message>
        <source>The receiver&apos;s data differ from what was written:</source>
        <translation>تختلف بيانات جهاز الاستقبال عما كُتب:</translation>
    </message>
    <message>
        <source>(%1 more)</source>
        <translation>(%1 أخرى)</translation>
    </message>
    <message>
        <source>%1 TV and %2 radio channels, version %3</source>
        <translation>%1 قناة تلفزيون و%2 قناة راديو، الإصدار %3</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s user data</source>
        <translation>نسخ بيانات المستخدم في جهاز الاستقبال احتياطيًا</translation>
    </message>
    <message>
        <source>Backing up the receiver&apos;s default data</source>
        <translation>نسخ البيانات الافتراضية في جهاز الاستقبال احتياطيًا</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>جارٍ الكتابة…</translation>
    </message>
    <message>
        <source>Reading back to verify…</source>
        <translation>جارٍ القراءة للتحقق…</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Channel number full!</source>
        <translation>ذاكرة القنوات ممتلئة!</translation>
    </message>
    <message>
        <source>The lists are as they were.</source>
        <translation>بقيت القوائم كما كانت.</translation>
    </message>
    <message>
        <source>The channels are as they were.</source>
        <translation>بقيت القنوات كما كانت.</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>ذاكرة المرسلات المستجيبة ممتلئة!</translation>
    </message>
    <message>
        <source>no channel of the TV list matches the reference</source>
        <translation>لا توجد قناة في قائمة التلفزيون تطابق المرجع</translation>
    </message>
    <message>
        <source>no channel of the radio list matches the reference</source>
        <translation>لا توجد قناة في قائمة الراديو تطابق المرجع</translation>
    </message>
    <message>
        <source>no row of the CSV matches a channel</source>
        <translation>لا يوجد صف في ملف CSV يطابق قناة</translation>
    </message>
    <message>
        <source>Version %1 stores %2 channels; this document has %3 already.</source>
        <translation>يخزن الإصدار %1 عدد %2 من القنوات؛ وفي هذا المستند %3 بالفعل.</translation>
    </message>
    <message>
        <source>the TV list (1..%1)</source>
        <translation>قائمة التلفاز (1..%1)</translation>
    </message>
    <message>
        <source>the radio list (1..%1)</source>
        <translation>قائمة الراديو (1..%1)</translation>
    </message>
    <message>
        <source>channels %1 are not in %2</source>
        <translation>القنوات %1 ليست في %2</translation>
    </message>
    <message>
        <source>channel %1 is not in %2</source>
        <translation>القناة %1 ليست في %2</translation>
    </message>
    <message>
        <source>no channel is chosen</source>
        <translation>لم تُختر أي قناة</translation>
    </message>
    <message>
        <source>channels %1 cannot start at %2 in %3</source>
        <translation>لا يمكن أن تبدأ القنوات %1 عند %2 في %3</translation>
    </message>
    <message>
        <source>version %1 has no favourite groups 4-6</source>
        <translation>لا توجد في الإصدار %1 مجموعات المفضلة 4-6</translation>
    </message>
    <message>
        <source>no satellite is named &apos;%1&apos;</source>
        <translation>لا يوجد قمر صناعي باسم &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no channel to delete</source>
        <translation>لا توجد قناة للحذف</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s TV list (1..%2)</source>
        <translation>القناة %1 ليست في قائمة التلفاز في المصدر (1..%2)</translation>
    </message>
    <message>
        <source>channel %1 is not in the source&apos;s radio list (1..%2)</source>
        <translation>القناة %1 ليست في قائمة الراديو في المصدر (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the TV list (1..%2)</source>
        <translation>الموضع %1 خارج قائمة التلفاز (1..%2)</translation>
    </message>
    <message>
        <source>position %1 is outside the radio list (1..%2)</source>
        <translation>الموضع %1 خارج قائمة الراديو (1..%2)</translation>
    </message>
</context>
<context>
    <name>RenameTexts</name>
    <message>
        <source>renamed %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>أعيدت تسمية %1 «%2» ← «%3»</translation>
    </message>
    <message>
        <source>cut %1 &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>اقتُطع %1 «%2» ← «%3»</translation>
    </message>
    <message>
        <source>%1: %2 renamed, %3 cut</source>
        <translation>%1: أعيدت تسمية %2، واقتُطع %3</translation>
    </message>
</context>
<context>
    <name>SessionTexts</name>
    <message>
        <source>Opened file not found : %1</source>
        <translation>لم يتم العثور على الملف المفتوح: %1</translation>
    </message>
    <message>
        <source>The file %1 is cut off.</source>
        <translation>الملف %1 مقطوع.</translation>
    </message>
    <message>
        <source>It holds %1 bytes; a user-data file of its version holds %2 bytes.</source>
        <translation>يحتوي على %1 بايت؛ ملف بيانات المستخدم لهذا الإصدار يحتوي على %2 بايت.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <source>File %1 Opened.  Size : %2</source>
        <translation>تم فتح الملف %1.  الحجم: %2</translation>
    </message>
    <message>
        <source>Recovered the unsaved edits of %1</source>
        <translation>تم استرداد التعديلات غير المحفوظة في %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>تعذر إنشاء الملف %1</translation>
    </message>
    <message>
        <source>Cannot create new file : %1</source>
        <translation>تعذر إنشاء ملف جديد: %1</translation>
    </message>
    <message>
        <source>User data Unknown!</source>
        <translation>بيانات المستخدم غير معروفة!</translation>
    </message>
    <message>
        <source>User data 160K CRC error!</source>
        <translation>بيانات المستخدم: خطأ CRC في 160K!</translation>
    </message>
    <message>
        <source>User data param2 CRC error!</source>
        <translation>بيانات المستخدم: خطأ CRC في param2!</translation>
    </message>
    <message>
        <source>User data param1 CRC error!</source>
        <translation>بيانات المستخدم: خطأ CRC في param1!</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Got data from receiver</source>
        <translation>تم استلام البيانات من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Recovered the unsaved data from the receiver</source>
        <translation>تم استرداد البيانات غير المحفوظة من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>لا يوجد مستند مفتوح.</translation>
    </message>
    <message>
        <source>The binary file has been saved  OK</source>
        <translation>تم حفظ الملف الثنائي بنجاح</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>It holds text, not user data.</source>
        <translation>يحتوي على نص، وليس بيانات مستخدم.</translation>
    </message>
    <message>
        <source>%1 byte without a known version string.</source>
        <translation>%1 بايت دون سلسلة إصدار معروفة.</translation>
    </message>
    <message>
        <source>%1 bytes without a known version string.</source>
        <translation>%1 بايت دون سلسلة إصدار معروفة.</translation>
    </message>
    <message>
        <source>%1  user data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  بيانات المستخدم، الإصدار %2، %3 قناة تلفزيونية و%4 قناة إذاعية</translation>
    </message>
    <message>
        <source>%1  default data, version %2, %3 TV and %4 radio channels</source>
        <translation>%1  البيانات الافتراضية، الإصدار %2، %3 قناة تلفزيونية و%4 قناة إذاعية</translation>
    </message>
    <message>
        <source>The file is too long for a recovery file.</source>
        <translation>الملف أطول من أن يكون ملف استرداد.</translation>
    </message>
    <message>
        <source>The file is no recovery file.</source>
        <translation>الملف ليس ملف استرداد.</translation>
    </message>
    <message>
        <source>The recovery file names no source.</source>
        <translation>لا يذكر ملف الاسترداد أي مصدر.</translation>
    </message>
    <message>
        <source>The recovery file is damaged.</source>
        <translation>ملف الاسترداد تالف.</translation>
    </message>
    <message>
        <source>The recovery file is cut off.</source>
        <translation>ملف الاسترداد مقطوع.</translation>
    </message>
    <message>
        <source>The recovery file cannot be read.</source>
        <translation>تعذرت قراءة ملف الاسترداد.</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>Germam</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>Portuguses</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>الإندونيسية</translation>
    </message>
    <message>
        <source>Chinese(GB)</source>
        <translation>الصينية (GB)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>المجرية</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>النرويجية</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>الرومانية</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>السلوفينية</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>التشيكية</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>الدانماركية</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>الهولندية</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>OSD Language</source>
        <translation>لغة القائمة</translation>
    </message>
    <message>
        <source>Audio 1st Language</source>
        <translation>لغة الصوت الأولى</translation>
    </message>
    <message>
        <source>Audio 2st Language</source>
        <translation>لغة الصوت الثانية</translation>
    </message>
    <message>
        <source>Audio 3st Language</source>
        <translation>لغة الصوت الثالثة</translation>
    </message>
    <message>
        <source>Audio 4st Language</source>
        <translation>لغة الصوت الرابعة</translation>
    </message>
    <message>
        <source>OSD Color</source>
        <translation>لون القائمة</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>ليل</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>محيط</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>نبيذي</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>عشب</translation>
    </message>
    <message>
        <source>LNB Power</source>
        <translation>تغذية LNB</translation>
    </message>
    <message>
        <source>Screen Format</source>
        <translation>أبعاد الشاشة</translation>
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
        <translation>خرج الفيديو</translation>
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
        <translation>نظام التلفزيون</translation>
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
        <translation>بدء التشغيل على</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>UHF Standard</source>
        <translation>نظام UHF</translation>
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
        <translation>نوع الخدمة</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>وضع الاستعداد</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>قفل التثبيت</translation>
    </message>
</context>
<context>
    <name>StepNames</name>
    <message>
        <source>Delete %1 Channel</source>
        <translation>حذف %1 قناة</translation>
    </message>
    <message>
        <source>Delete %1 Channels</source>
        <translation>حذف %1 قناة</translation>
    </message>
    <message>
        <source>Copy %1 Channel</source>
        <translation>نسخ %1 قناة</translation>
    </message>
    <message>
        <source>Copy %1 Channels</source>
        <translation>نسخ %1 قناة</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channel</source>
        <translation>تعيين علامات %1 قناة</translation>
    </message>
    <message>
        <source>Set Flags of %1 Channels</source>
        <translation>تعيين علامات %1 قناة</translation>
    </message>
    <message>
        <source>Sort By Name (A-Z)</source>
        <translation>فرز حسب الاسم (A-Z)</translation>
    </message>
    <message>
        <source>Sort By Name (Z-A)</source>
        <translation>فرز حسب الاسم (Z-A)</translation>
    </message>
    <message>
        <source>Sort By Lock</source>
        <translation>فرز حسب القفل</translation>
    </message>
    <message>
        <source>Sort By Antenna</source>
        <translation>فرز حسب الهوائي</translation>
    </message>
    <message>
        <source>Sort By Transponder</source>
        <translation>فرز حسب المرسل المستجيب</translation>
    </message>
    <message>
        <source>Sort By Fav%1</source>
        <translation>فرز حسب المفضلة %1</translation>
    </message>
    <message>
        <source>Change Fav%1 Name</source>
        <translation>تغيير اسم المفضلة %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>تغيير %1</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف قناة</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>نقل قناة</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف مرسل مستجيب</translation>
    </message>
    <message>
        <source>Move %1 Channels</source>
        <translation>نقل %1 قناة</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تحرير القناة</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تحرير المرسل المستجيب</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>تحرير الهوائي</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>تحرير اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة مرسل مستجيب</translation>
    </message>
    <message>
        <source>Fix Data</source>
        <translation>إصلاح البيانات</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>استيراد من CSV</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد المرسلات المستجيبة</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Rename %1 Channel</source>
        <translation>إعادة تسمية %1 قناة</translation>
    </message>
    <message>
        <source>Rename %1 Channels</source>
        <translation>إعادة تسمية %1 قنوات</translation>
    </message>
</context>
<context>
    <name>ToolTexts</name>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 deleted</source>
        <translation>%1: تمت مطابقة %2 (%3 حسب البرنامج، %4 حسب الاسم)، تم حذف %5</translation>
    </message>
    <message>
        <source>%1: %2 matched (%3 by program, %4 by name), %5 not in the reference</source>
        <translation>%1: تمت مطابقة %2 (%3 حسب البرنامج، %4 حسب الاسم)، %5 غير موجودة في المرجع</translation>
    </message>
    <message>
        <source>%1 channel record changed</source>
        <translation>تم تغيير %1 سجل قناة</translation>
    </message>
    <message>
        <source>%1 channel records changed</source>
        <translation>تم تغيير سجلات القنوات: %1</translation>
    </message>
    <message>
        <source>row %1: no channel &quot;%2&quot;%3</source>
        <translation>الصف %1: لا توجد قناة &quot;%2&quot;%3</translation>
    </message>
    <message>
        <source>row %1: invalid %2 &quot;%3&quot;</source>
        <translation>الصف %1: %2 غير صالح &quot;%3&quot;</translation>
    </message>
    <message>
        <source>favourite groups 4-6 ignored: version %1 has none</source>
        <translation>تم تجاهل مجموعات المفضلة 4-6: الإصدار %1 لا يحتويها</translation>
    </message>
    <message>
        <source>Transponders: %1 added, %2 updated</source>
        <translation>المرسلات المستجيبة: أضيف %1، حُدّث %2</translation>
    </message>
    <message>
        <source>No transponder added or updated.</source>
        <translation>لم تتم إضافة أي مرسل مستجيب أو تحديثه.</translation>
    </message>
    <message>
        <source>line %1: skipped: %2</source>
        <translation>السطر %1: تم التخطي: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 مفقود</translation>
    </message>
    <message>
        <source>invalid %1 &quot;%2&quot;</source>
        <translation>%1 غير صالح &quot;%2&quot;</translation>
    </message>
    <message>
        <source>frequency %1 MHz is above 65535</source>
        <translation>التردد %1 MHz أعلى من 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s is above 65535</source>
        <translation>معدل الترميز %1 kS/s أعلى من 65535</translation>
    </message>
    <message>
        <source>updated transponder %1: %2 symbol rate %3 -&gt; %4</source>
        <translation>تم تحديث المرسل المستجيب %1: %2 معدل الترميز %3 -&gt; %4</translation>
    </message>
    <message>
        <source>differs transponder %1: %2 symbol rate %3 -&gt; %4 (not changed without --update-sr)</source>
        <translation>المرسل المستجيب %1 مختلف: %2 معدل الترميز %3 -&gt; %4 (لا يتغير دون --update-sr)</translation>
    </message>
    <message>
        <source>line %1: not added: %2 (Transponder data full!)</source>
        <translation>السطر %1: لم تتم الإضافة: %2 (ذاكرة المرسلات المستجيبة ممتلئة!)</translation>
    </message>
    <message>
        <source>added transponder %1: %2</source>
        <translation>تمت إضافة المرسل المستجيب %1: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cannot be stored in a channel name, kept as &quot;?&quot;</source>
        <translation>السطر %1: لا يمكن حفظ &quot;%2&quot; في اسم قناة، تم الإبقاء عليه كـ &quot;?&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; cut to &quot;%3&quot;</source>
        <translation>السطر %1: تم قص &quot;%2&quot; إلى &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Read default from receiver</source>
        <translation>قراءة البيانات الافتراضية من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Read user data from receiver</source>
        <translation>قراءة بيانات المستخدم من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Write default to receiver</source>
        <translation>كتابة البيانات الافتراضية إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Write user data to receiver</source>
        <translation>كتابة بيانات المستخدم إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Read software version from receiver</source>
        <translation>قراءة إصدار البرنامج من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Commnunication time out!</source>
        <translation>انتهت مهلة الاتصال!</translation>
    </message>
    <message>
        <source>Data write OK</source>
        <translation>تمت كتابة البيانات بنجاح</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced no data.</source>
        <translation>بيانات جهاز الاستقبال غير صالحة: لم يعلن جهاز الاستقبال عن أي بيانات.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: the receiver announced %1 bytes, at most %2 fit.</source>
        <translation>بيانات جهاز الاستقبال غير صالحة: أعلن جهاز الاستقبال عن %1 بايت، ويتسع لـ %2 على الأكثر.</translation>
    </message>
    <message>
        <source>Data from receiver incomplete: %1 of %2 bytes received.</source>
        <translation>بيانات جهاز الاستقبال غير مكتملة: تم استلام %1 من %2 بايت.</translation>
    </message>
    <message>
        <source>Data from receiver unusable: more than %1 bytes sent.</source>
        <translation>بيانات جهاز الاستقبال غير صالحة: أُرسل أكثر من %1 بايت.</translation>
    </message>
</context>
<context>
    <name>vantor::AllChannelPage</name>
    <message>
        <source>Move &amp;Up</source>
        <translation>نقل &amp;لأعلى</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>نقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>Move To &amp;Top</source>
        <translation>نقل إلى ال&amp;بداية</translation>
    </message>
    <message>
        <source>Move To &amp;Bottom</source>
        <translation>نقل إلى النها&amp;ية</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>زر الفأرة الأيمن: قائمة التحرير، النقر المزدوج بالزر الأيسر: تحرير القناة</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Total TV :</source>
        <translation>إجمالي التلفزيون:</translation>
    </message>
    <message>
        <source>Total Radio :</source>
        <translation>إجمالي الراديو:</translation>
    </message>
    <message>
        <source>All Channel :</source>
        <translation>كل القنوات:</translation>
    </message>
    <message>
        <source>&amp;Edit This Channel</source>
        <translation>&amp;تحرير هذه القناة</translation>
    </message>
    <message>
        <source>&amp;Add a New Channel</source>
        <translation>&amp;إضافة قناة جديدة</translation>
    </message>
    <message>
        <source>&amp;Delete This Channel</source>
        <translation>&amp;حذف هذه القناة</translation>
    </message>
    <message>
        <source>Move &amp;Mark</source>
        <translation>تعليم لل&amp;نقل</translation>
    </message>
    <message>
        <source>Move &amp;Cancel</source>
        <translation>إل&amp;غاء النقل</translation>
    </message>
    <message>
        <source>Move &amp;Here</source>
        <translation>النقل إلى &amp;هنا</translation>
    </message>
    <message>
        <source>Move To &amp;Number...</source>
        <translation>نقل إلى &amp;رقم...</translation>
    </message>
    <message>
        <source>Set F&amp;lags...</source>
        <translation>تعيين ال&amp;علامات...</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;فرز</translation>
    </message>
    <message>
        <source>By Program Name(A-Z)</source>
        <translation>حسب اسم البرنامج (A-Z)</translation>
    </message>
    <message>
        <source>By Program Name(Z-A)</source>
        <translation>حسب اسم البرنامج (Z-A)</translation>
    </message>
    <message>
        <source>By Fav1</source>
        <translation>حسب المفضلة 1</translation>
    </message>
    <message>
        <source>By Fav2</source>
        <translation>حسب المفضلة 2</translation>
    </message>
    <message>
        <source>By Fav3</source>
        <translation>حسب المفضلة 3</translation>
    </message>
    <message>
        <source>By Fav4</source>
        <translation>حسب المفضلة 4</translation>
    </message>
    <message>
        <source>By Fav5</source>
        <translation>حسب المفضلة 5</translation>
    </message>
    <message>
        <source>By Fav6</source>
        <translation>حسب المفضلة 6</translation>
    </message>
    <message>
        <source>By Ant</source>
        <translation>حسب الهوائي</translation>
    </message>
    <message>
        <source>By Tp</source>
        <translation>حسب المرسل المستجيب</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>حسب القفل</translation>
    </message>
    <message>
        <source>C&amp;olumns</source>
        <translation>&amp;الأعمدة</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>المزود</translation>
    </message>
    <message>
        <source>&amp;Delete Those Channel</source>
        <translation>&amp;حذف هذه القنوات</translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>هل تريد حذف هذه القناة؟</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 إلى %1</translation>
    </message>
    <message>
        <source>Move to channel number (%1):</source>
        <translation>نقل إلى رقم القناة (%1):</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a channel number from %2.</source>
        <translation>«%1» ليس رقم قناة من %2.</translation>
    </message>
    <message>
        <source>Sorted by name. Radio names are stored in capitals.</source>
        <translation>تم الفرز حسب الاسم. تُخزَّن أسماء الراديو بأحرف كبيرة.</translation>
    </message>
    <message>
        <source>Program Name(Z/A)</source>
        <translation>اسم البرنامج (Z/A)</translation>
    </message>
    <message>
        <source>Program Name(A/Z)</source>
        <translation>اسم البرنامج (A/Z)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close</source>
        <translation>الاسم أو رقم القناة؛ Enter أو F3: التالي، Shift+F3: السابق، Esc: إغلاق</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>إغلاق (Esc)</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>بحث عن التالي</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>بحث عن السابق</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>لم يُعثر عليه</translation>
    </message>
    <message>
        <source>Clear the filter to move or sort channels</source>
        <translation>امسح عامل التصفية لنقل القنوات أو فرزها</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Showing %1 of %2 channels</source>
        <translation>عرض %1 من %2 قناة</translation>
    </message>
    <message>
        <source>Clear the filter (Esc) to move channels.</source>
        <translation>امسح عامل التصفية (Esc) لنقل القنوات.</translation>
    </message>
    <message>
        <source>Nothing to change: every box is as the marked channels are.</source>
        <translation>لا شيء لتغييره: كل مربع مطابق للقنوات المحددة.</translation>
    </message>
    <message>
        <source>&amp;Rename Channels...</source>
        <translation>إعادة تسمية القنوات...</translation>
    </message>
</context>
<context>
    <name>vantor::BrowserPage</name>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Attena</source>
        <translation>زر الفأرة الأيمن: قائمة التحرير، النقر المزدوج بالزر الأيسر: تحرير الهوائي</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Transponder</source>
        <translation>زر الفأرة الأيمن: قائمة التحرير، النقر المزدوج بالزر الأيسر: تحرير المرسل المستجيب</translation>
    </message>
    <message>
        <source>Mouse Right Button for Edit Menu,Left button double click for Edit Service</source>
        <translation>زر الفأرة الأيمن: قائمة التحرير، النقر المزدوج بالزر الأيسر: تحرير القناة</translation>
    </message>
    <message>
        <source> Antenna </source>
        <translation> الهوائي </translation>
    </message>
    <message>
        <source> Transponder </source>
        <translation> المرسل المستجيب </translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Edit Antenna Data</source>
        <translation>تحرير بيانات الهوائي</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>تحرير اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>Add a new transponder</source>
        <translation>إضافة مرسل مستجيب جديد</translation>
    </message>
    <message>
        <source>Edit this transponder</source>
        <translation>تحرير هذا المرسل المستجيب</translation>
    </message>
    <message>
        <source>Detete this transponder</source>
        <translation>حذف هذا المرسل المستجيب</translation>
    </message>
    <message>
        <source>Add a new channel</source>
        <translation>إضافة قناة جديدة</translation>
    </message>
    <message>
        <source>Edit This Channel</source>
        <translation>تحرير هذه القناة</translation>
    </message>
    <message>
        <source>Add New Channel</source>
        <translation>إضافة قناة جديدة</translation>
    </message>
    <message>
        <source>Delete This Channel</source>
        <translation>حذف هذه القناة</translation>
    </message>
    <message>
        <source>Transponder [ %1 ] </source>
        <translation>المرسل المستجيب [ %1 ] </translation>
    </message>
    <message>
        <source>Delete this channel?</source>
        <translation>هل تريد حذف هذه القناة؟</translation>
    </message>
    <message>
        <source>Confirm to delete this transponder</source>
        <translation>هل تريد حقًا حذف هذا المرسل المستجيب؟</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelFilterBar</name>
    <message>
        <source>Filter: name or number</source>
        <translation>تصفية: الاسم أو الرقم</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Shows only the channels whose name contains this text, or the channel of this number; Esc clears the filter</source>
        <translation>يعرض فقط القنوات التي يحتوي اسمها على هذا النص، أو القناة بهذا الرقم؛ Esc يمسح عامل التصفية</translation>
    </message>
    <message>
        <source>Only the channels of this satellite</source>
        <translation>فقط قنوات هذا القمر الصناعي</translation>
    </message>
    <message>
        <source>All satellites</source>
        <translation>كل الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Free or scrambled</source>
        <translation>مجانية أو مشفرة</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>مجانية</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>Only the locked channels</source>
        <translation>فقط القنوات المقفلة</translation>
    </message>
    <message>
        <source>Only the channels of a favourite group, or of none</source>
        <translation>فقط قنوات مجموعة مفضلة، أو بلا مجموعة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Show every channel (Esc)</source>
        <translation>عرض كل القنوات (Esc)</translation>
    </message>
    <message>
        <source>Any group</source>
        <translation>أي مجموعة</translation>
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
        <translation>بلا مجموعة</translation>
    </message>
</context>
<context>
    <name>vantor::ChannelListPrint</name>
    <message>
        <source>TV channels</source>
        <translation>قنوات التلفزيون</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>قنوات الراديو</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Favourite groups</source>
        <translation>مجموعات المفضلة</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>بيانات جهاز الاستقبال</translation>
    </message>
    <message>
        <source>The list has no channels to print.</source>
        <translation>لا تحتوي القائمة على قنوات للطباعة.</translation>
    </message>
    <message>
        <source>Print the %1 marked channels or all %2 channels of the list?</source>
        <translation>هل تريد طباعة القنوات المحددة (%1) أم كل قنوات القائمة (%2)؟</translation>
    </message>
    <message>
        <source>Marked Channels</source>
        <translation>القنوات المحددة</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحة %1 من %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>ملفات PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>تمت كتابة %1 قناة في %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>تعذر إنشاء الملف %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>channels printed of the list&apos;s</comment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Preparing the pages of the list...</source>
        <translation>جارٍ تجهيز صفحات القائمة...</translation>
    </message>
    <message>
        <source>Export the %1 marked channels or all of them?</source>
        <translation>هل تريد تصدير القنوات المحددة (%1) أم كلها؟</translation>
    </message>
    <message>
        <source>Export PDF cancelled: no file written.</source>
        <translation>أُلغي التصدير إلى PDF: لم يُكتب أي ملف.</translation>
    </message>
</context>
<context>
    <name>vantor::CheckDialog</name>
    <message>
        <source>Check Data</source>
        <translation>فحص البيانات</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the document&apos;s providers</source>
        <translation>يقتطع قيم PID التي تزيد على 8191 إلى 13 بت ويمسح أرقام المزودين التي لا مزود لها في المستند</translation>
    </message>
</context>
<context>
    <name>vantor::ChoiceDialog</name>
    <message>
        <source>&quot;%1&quot; is not in the list.</source>
        <translation>«%1» غير موجود في القائمة.</translation>
    </message>
</context>
<context>
    <name>vantor::CompareDialog</name>
    <message>
        <source>Compare With File</source>
        <translation>مقارنة مع ملف</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>كل التغييرات</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>مضافة</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>محذوفة</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>منقولة</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>أُعيدت تسميتها</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>معدّلة</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>المرسلات المستجيبة</translation>
    </message>
    <message>
        <source>Satellites and antennas</source>
        <translation>الأقمار الصناعية والهوائيات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>عرض:</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>مقارنة مع %1</translation>
    </message>
    <message>
        <source>No differences.</source>
        <translation>لا توجد اختلافات.</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>اختلاف واحد</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>الاختلافات: %1</translation>
    </message>
    <message>
        <source>%1 of %2 differences</source>
        <translation>%1 من %2 اختلاف</translation>
    </message>
</context>
<context>
    <name>vantor::DeleteKindsDialog</name>
    <message>
        <source>Delete Channels</source>
        <translation>حذف القنوات</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>القوائم</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Channels that go</source>
        <translation>القنوات التي تُحذف</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>On satellite</source>
        <translation>على القمر الصناعي</translation>
    </message>
    <message>
        <source>Without a name</source>
        <translation>بدون اسم</translation>
    </message>
    <message>
        <source>Duplicates (later copies)</source>
        <translation>المكررة (النسخ اللاحقة)</translation>
    </message>
    <message>
        <source>No channel would go.</source>
        <translation>لن تُحذف أي قناة.</translation>
    </message>
    <message>
        <source>1 channel would go:</source>
        <translation>ستُحذف قناة واحدة:</translation>
    </message>
    <message>
        <source>%1 channels would go:</source>
        <translation>ستُحذف %1 قناة:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... و%1 أخرى</translation>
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
        <translation>بحث عن المكررات</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>اسم البرنامج</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Polar.</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Program No</source>
        <translation>رقم البرنامج</translation>
    </message>
    <message>
        <source>Delete Later Copies</source>
        <translation>حذف النسخ اللاحقة</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>لا توجد قنوات مكررة.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>مجموعة واحدة</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1 مجموعة</translation>
    </message>
    <message>
        <source>1 later copy</source>
        <translation>نسخة لاحقة واحدة</translation>
    </message>
    <message>
        <source>%1 later copies</source>
        <translation>%1 نسخة لاحقة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>vantor::ListTools</name>
    <message>
        <source>CSV files</source>
        <translation>ملفات CSV</translation>
    </message>
    <message>
        <source>User data</source>
        <translation>بيانات المستخدم</translation>
    </message>
    <message>
        <source>Channel lists</source>
        <translation>قوائم القنوات</translation>
    </message>
    <message>
        <source>Satellite lists</source>
        <translation>قوائم الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>تعذرت قراءة %1</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>تطبيق الترتيب من</translation>
    </message>
    <message>
        <source>Channels that are not in the reference:</source>
        <translation>القنوات غير الموجودة في المرجع:</translation>
    </message>
    <message>
        <source>Keep them after the matched channels</source>
        <translation>إبقاؤها بعد القنوات المطابقة</translation>
    </message>
    <message>
        <source>Delete them</source>
        <translation>حذفها</translation>
    </message>
    <message>
        <source>Import From CSV</source>
        <translation>استيراد من CSV</translation>
    </message>
    <message>
        <source>The rows of the CSV name channels of:</source>
        <translation>صفوف ملف CSV تسمّي قنوات:</translation>
    </message>
    <message>
        <source>The TV list</source>
        <translation>قائمة التلفزيون</translation>
    </message>
    <message>
        <source>The radio list</source>
        <translation>قائمة الراديو</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> و%1 أخرى</translation>
    </message>
    <message>
        <source>TV deleted: %1</source>
        <translation>محذوفة من التلفزيون: %1</translation>
    </message>
    <message>
        <source>TV not in the reference: %1</source>
        <translation>تلفزيون غير موجود في المرجع: %1</translation>
    </message>
    <message>
        <source>Radio deleted: %1</source>
        <translation>محذوفة من الراديو: %1</translation>
    </message>
    <message>
        <source>Radio not in the reference: %1</source>
        <translation>راديو غير موجود في المرجع: %1</translation>
    </message>
    <message>
        <source>TV reference rows that matched no channel: %1</source>
        <translation>صفوف مرجع التلفزيون التي لا تطابق أي قناة: %1</translation>
    </message>
    <message>
        <source>Radio reference rows that matched no channel: %1</source>
        <translation>صفوف مرجع الراديو التي لا تطابق أي قناة: %1</translation>
    </message>
    <message>
        <source>The current antenna has no satellite.</source>
        <translation>الهوائي الحالي ليس له قمر صناعي.</translation>
    </message>
    <message>
        <source>Choose an antenna with a satellite on the first page.</source>
        <translation>اختر هوائيًا له قمر صناعي في الصفحة الأولى.</translation>
    </message>
    <message>
        <source>The file has no &lt;sat&gt;.</source>
        <translation>لا يحتوي الملف على &lt;sat&gt;.</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد المرسلات المستجيبة</translation>
    </message>
    <message>
        <source>Transponders for satellite %1 from:</source>
        <translation>المرسلات المستجيبة للقمر الصناعي %1 من:</translation>
    </message>
    <message>
        <source>Update symbol rates</source>
        <translation>تحديث معدلات الترميز</translation>
    </message>
</context>
<context>
    <name>vantor::ReceiverWindowCommands</name>
    <message>
        <source>Cancelled.</source>
        <translation>تم الإلغاء.</translation>
    </message>
    <message>
        <source>Stopped: the serial port went away.</source>
        <translation>توقف: لم يعد المنفذ التسلسلي موجودًا.</translation>
    </message>
    <message>
        <source>The transfer was stopped; the document is as it was.</source>
        <translation>أُوقف النقل؛ بقي المستند كما كان.</translation>
    </message>
    <message>
        <source>the receiver</source>
        <translation>جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Press OK to write the channels that fit, Cancel to write nothing.</source>
        <translation>اضغط «موافق» لكتابة القنوات التي تتسع، أو «إلغاء» لعدم كتابة أي شيء.</translation>
    </message>
    <message>
        <source>Nothing was sent to the receiver.</source>
        <translation>لم يُرسل أي شيء إلى جهاز الاستقبال.</translation>
    </message>
    <message>
        <source>The list has 1 problem that can make the receiver show or tune channels wrongly:</source>
        <translation>في القائمة مشكلة واحدة قد تجعل جهاز الاستقبال يعرض القنوات أو يضبطها بشكل خاطئ:</translation>
    </message>
    <message>
        <source>The list has %1 problems that can make the receiver show or tune channels wrongly:</source>
        <translation>في القائمة %1 مشكلة قد تجعل جهاز الاستقبال يعرض القنوات أو يضبطها بشكل خاطئ:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>Check Data...</source>
        <translation>فحص البيانات...</translation>
    </message>
    <message>
        <source>Write Anyway</source>
        <translation>الكتابة على أي حال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The receiver&apos;s data could not be backed up.</source>
        <translation>تعذر النسخ الاحتياطي لبيانات جهاز الاستقبال.</translation>
    </message>
    <message>
        <source>Press OK to write without a backup, Cancel to write nothing.</source>
        <translation>اضغط «موافق» للكتابة دون نسخة احتياطية، أو «إلغاء» لعدم كتابة أي شيء.</translation>
    </message>
    <message>
        <source>Written to the receiver: %1</source>
        <translation>كُتب إلى جهاز الاستقبال: %1</translation>
    </message>
    <message>
        <source>; %1 channels left out</source>
        <translation>؛ %1 قناة لم تُكتب</translation>
    </message>
    <message>
        <source>The read-back was cancelled; the written data were not checked.</source>
        <translation>أُلغيت إعادة القراءة؛ لم يتم التحقق من البيانات المكتوبة.</translation>
    </message>
    <message>
        <source>The written data could not be read back: %1</source>
        <translation>تعذرت إعادة قراءة البيانات المكتوبة: %1</translation>
    </message>
    <message>
        <source>Kept in the backup folder:
written: %1
read back: %2
</source>
        <translation>حُفظت في مجلد النسخ الاحتياطية:
المكتوبة: %1
المُعاد قراءتها: %2
</translation>
    </message>
    <message>
        <source>The written data and the data read back could not be kept in %1.
</source>
        <translation>تعذر حفظ البيانات المكتوبة والبيانات المُعاد قراءتها في %1.
</translation>
    </message>
    <message>
        <source>Write the data again, or write back a backup with Actions › Restore From Backup.</source>
        <translation>اكتب البيانات مرة أخرى، أو أعد كتابة نسخة احتياطية عبر إجراءات › استعادة من نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The write was cancelled.</source>
        <translation>أُلغيت الكتابة.</translation>
    </message>
    <message>
        <source>The receiver may now hold incomplete data.</source>
        <translation>قد يحتوي جهاز الاستقبال الآن على بيانات غير مكتملة.</translation>
    </message>
    <message>
        <source>Write not completed: the receiver may hold incomplete data.</source>
        <translation>لم تكتمل الكتابة: قد يحتوي جهاز الاستقبال على بيانات غير مكتملة.</translation>
    </message>
    <message>
        <source>Write the data again before the receiver is used.</source>
        <translation>اكتب البيانات مرة أخرى قبل استخدام جهاز الاستقبال.</translation>
    </message>
    <message>
        <source>There is no backup in %1.</source>
        <translation>لا توجد نسخة احتياطية في %1.</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>استعادة من نسخة احتياطية</translation>
    </message>
    <message>
        <source>Backup to write to the receiver:</source>
        <translation>النسخة الاحتياطية المراد كتابتها إلى جهاز الاستقبال:</translation>
    </message>
    <message>
        <source>Write the default data (1 channel) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>هل تكتب البيانات الافتراضية (قناة واحدة) إلى جهاز الاستقبال؟ إنها تحل محل القائمة التي يعود إليها جهاز الاستقبال عند إعادة ضبط المصنع.</translation>
    </message>
    <message>
        <source>Write the default data (%1 channels) to the receiver? It replaces the list the receiver returns to on a factory reset.</source>
        <translation>هل تكتب البيانات الافتراضية (%1 قناة) إلى جهاز الاستقبال؟ إنها تحل محل القائمة التي يعود إليها جهاز الاستقبال عند إعادة ضبط المصنع.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>Reconnect the receiver, then press OK to write back the backup of %1 taken before the write.</source>
        <translation>أعد توصيل جهاز الاستقبال، ثم اضغط «موافق» لإعادة كتابة النسخة الاحتياطية المأخوذة في %1 قبل الكتابة.</translation>
    </message>
    <message>
        <source>Press OK to write back the backup of %1 taken before the write.</source>
        <translation>اضغط «موافق» لإعادة كتابة النسخة الاحتياطية المأخوذة في %1 قبل الكتابة.</translation>
    </message>
    <message>
        <source>Cancel keeps that backup for Actions › Restore From Backup...</source>
        <translation>«إلغاء» يحتفظ بهذه النسخة الاحتياطية من أجل إجراءات › استعادة من نسخة احتياطية...</translation>
    </message>
</context>
<context>
    <name>vantor::RecoveryKeeper</name>
    <message>
        <source>Receiver data</source>
        <translation>بيانات جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Recover the unsaved changes to %1 from %2?</source>
        <translation>هل تريد استرداد التغييرات غير المحفوظة على %1 من %2؟</translation>
    </message>
    <message>
        <source>Discard the unsaved changes to %1?</source>
        <translation>هل تريد تجاهل التغييرات غير المحفوظة على %1؟</translation>
    </message>
</context>
<context>
    <name>vantor::RenameDialog</name>
    <message>
        <source>Rename Channels</source>
        <translation>إعادة تسمية القنوات</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>استب&amp;دال بـ:</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression (\1 in the replacement)</source>
        <translation>تعبير &amp;نمطي (‎\1 في الاستبدال)</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>مطابقة حالة الأ&amp;حرف</translation>
    </message>
    <message>
        <source>&amp;Whole name</source>
        <translation>الاسم &amp;كاملًا</translation>
    </message>
    <message>
        <source>Remove p&amp;refix:</source>
        <translation>إزالة با&amp;دئة:</translation>
    </message>
    <message>
        <source>&amp;Add prefix:</source>
        <translation>إضافة ب&amp;ادئة:</translation>
    </message>
    <message>
        <source>Remove s&amp;uffix:</source>
        <translation>إزالة لا&amp;حقة:</translation>
    </message>
    <message>
        <source>A&amp;dd suffix:</source>
        <translation>إضافة لاح&amp;قة:</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>UPPER</source>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>أحرف أولى كبيرة</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>Ca&amp;se:</source>
        <translation>حالة الأحر&amp;ف:</translation>
    </message>
    <message>
        <source>&amp;Trim and squeeze spaces</source>
        <translation>&amp;قص المسافات ودمجها</translation>
    </message>
    <message>
        <source>The text to find is not a regular expression: %1</source>
        <translation>نص البحث ليس تعبيرًا نمطيًا: %1</translation>
    </message>
    <message>
        <source>%1 names stay as they are and are not listed.</source>
        <translation>%1 أسماء تبقى كما هي ولا تُعرض.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>إعادة تسمية %1</translation>
    </message>
</context>
<context>
    <name>vantor::RenamePreviewModel</name>
    <message>
        <source>empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>cut to %1 characters</source>
        <translation>اقتُطع إلى %1 حرفًا</translation>
    </message>
    <message>
        <source>stored as ?: %1</source>
        <translation>خُزّن على أنه ?: %1</translation>
    </message>
    <message>
        <source>another channel of its transponder has this name</source>
        <translation>لقناة أخرى على المرسل المجيب نفسه هذا الاسم</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name now</source>
        <translation>الاسم الآن</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>الاسم بعد</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
</context>
<context>
    <name>vantor::SetFlagsDialog</name>
    <message>
        <source>FAV %1</source>
        <translation>مفضلة %1</translation>
    </message>
    <message>
        <source>Set Flags</source>
        <translation>تعيين العلامات</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Filled: left as it is on each channel. Checked: set. Empty: clear.</source>
        <translation>ممتلئ: يبقى كما هو في كل قناة. محدد: تعيين. فارغ: مسح.</translation>
    </message>
    <message>
        <source>Channel %1 of the TV list</source>
        <translation>القناة %1 من قائمة التلفزيون</translation>
    </message>
    <message>
        <source>Channel %1 of the radio list</source>
        <translation>القناة %1 من قائمة الراديو</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the TV list</source>
        <translation>القنوات من %1 إلى %2 من قائمة التلفزيون</translation>
    </message>
    <message>
        <source>Channels %1 to %2 of the radio list</source>
        <translation>القنوات من %1 إلى %2 من قائمة الراديو</translation>
    </message>
    <message>
        <source>%1 shown channels of the TV list, %2 to %3</source>
        <translation>%1 قناة معروضة من قائمة التلفزيون، من %2 إلى %3</translation>
    </message>
    <message>
        <source>%1 shown channels of the radio list, %2 to %3</source>
        <translation>%1 قناة معروضة من قائمة الراديو، من %2 إلى %3</translation>
    </message>
</context>
<context>
    <name>vantor::SettingsPage</name>
    <message>
        <source>Data Version :</source>
        <translation>إصدار البيانات:</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>إعدادات النظام</translation>
    </message>
    <message>
        <source>UHF Channel</source>
        <translation>قناة UHF</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Current TV CH</source>
        <translation>قناة التلفزيون الحالية</translation>
    </message>
    <message>
        <source>Current Radio CH</source>
        <translation>قناة الراديو الحالية</translation>
    </message>
    <message>
        <source>Total Channel</source>
        <translation>إجمالي القنوات</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>نوع الخدمة</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Stand By</source>
        <translation>وضع الاستعداد</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>سري</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Parent Lock</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Install Lock</source>
        <translation>قفل التثبيت</translation>
    </message>
    <message>
        <source>TV Group Name</source>
        <translation>اسم مجموعة التلفزيون</translation>
    </message>
    <message>
        <source>Radio Group Name</source>
        <translation>اسم مجموعة الراديو</translation>
    </message>
    <message>
        <source>Fav%1 Name</source>
        <translation>اسم المفضلة %1</translation>
    </message>
</context>
<context>
    <name>vantor::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>الأمر</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
</context>
<context>
    <name>vantor::SourceListPane</name>
    <message>
        <source>Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)</source>
        <translation>اسحب القنوات المحددة إلى القائمة، أو اضغط «نسخ إلى القائمة» (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Close the source list</source>
        <translation>إغلاق القائمة المصدر</translation>
    </message>
    <message>
        <source>Copy to &amp;List</source>
        <translation>نسخ إلى ال&amp;قائمة</translation>
    </message>
    <message>
        <source>Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)</source>
        <translation>نسخ القنوات المحددة بعد الصف المميز في القائمة (Ctrl+Shift+C)</translation>
    </message>
    <message>
        <source>Copy &amp;Missing</source>
        <translation>نسخ ال&amp;ناقصة</translation>
    </message>
    <message>
        <source>Copy every channel the list does not have to its end</source>
        <translation>نسخ كل قناة ليست في القائمة إلى نهايتها</translation>
    </message>
    <message>
        <source>Copy Channels</source>
        <translation>نسخ القنوات</translation>
    </message>
    <message>
        <source>%1 of the marked channels are in the list already.</source>
        <translation>%1 من القنوات المحددة موجودة في القائمة بالفعل.</translation>
    </message>
    <message>
        <source>Copy Again</source>
        <translation>نسخ مرة أخرى</translation>
    </message>
    <message>
        <source>Skip Them</source>
        <translation>تخطيها</translation>
    </message>
</context>
<context>
    <name>vantor::TForm1</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;تراجع: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;إعادة: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;إعادة</translation>
    </message>
    <message>
        <source>TV %1 · Radio %2 · %3 free</source>
        <translation>تلفزيون %1 · راديو %2 · %3 شاغرة</translation>
    </message>
    <message>
        <source>%1 of %2 transponders</source>
        <translation>%1 من %2 مرسل مستجيب</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>حُفظ: %1</translation>
    </message>
    <message>
        <source>Receiver data</source>
        <translation>بيانات جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;فتح ...</translation>
    </message>
    <message>
        <source>&amp;Save ...</source>
        <translation>&amp;حفظ ...</translation>
    </message>
    <message>
        <source>Save &amp;As ...</source>
        <translation>حفظ &amp;باسم ...</translation>
    </message>
    <message>
        <source>&amp;Close ...</source>
        <translation>إ&amp;غلاق ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;قناة</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>إ&amp;جراءات</translation>
    </message>
    <message>
        <source>&amp;Read From Receiver</source>
        <translation>&amp;قراءة من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>&amp;Default Data</source>
        <translation>&amp;البيانات الافتراضية</translation>
    </message>
    <message>
        <source>&amp;User Data</source>
        <translation>بيانات ال&amp;مستخدم</translation>
    </message>
    <message>
        <source>&amp;Write To Receiver</source>
        <translation>&amp;كتابة إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Restore From &amp;Backup...</source>
        <translation>ا&amp;ستعادة من نسخة احتياطية...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ت&amp;عليمات</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Apply Or&amp;der From...</source>
        <translation>تطبيق ال&amp;ترتيب من...</translation>
    </message>
    <message>
        <source>&amp;Import From CSV...</source>
        <translation>ا&amp;ستيراد من CSV...</translation>
    </message>
    <message>
        <source>Co&amp;mpare With File...</source>
        <translation>&amp;مقارنة مع ملف...</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>ا&amp;ستيراد المرسلات المستجيبة...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>فتح ...</translation>
    </message>
    <message>
        <source>Close ...</source>
        <translation>إغلاق ...</translation>
    </message>
    <message>
        <source>Save ...</source>
        <translation>حفظ ...</translation>
    </message>
    <message>
        <source>Save As ...</source>
        <translation>حفظ باسم ...</translation>
    </message>
    <message>
        <source>Read Default Data From Reciver</source>
        <translation>قراءة البيانات الافتراضية من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Write Default Data To Receiver</source>
        <translation>كتابة البيانات الافتراضية إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Read User Data From Receiver</source>
        <translation>قراءة بيانات المستخدم من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Write User Data To Reciver</source>
        <translation>كتابة بيانات المستخدم إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Antenna+TP+Channel</source>
        <translation>هوائي + TP + قناة</translation>
    </message>
    <message>
        <source>All Channel Edit</source>
        <translation>تحرير كل القنوات</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>إعدادات النظام</translation>
    </message>
    <message>
        <source>Backup: </source>
        <translation>نسخة احتياطية: </translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;بحث...</translation>
    </message>
    <message>
        <source>&amp;Delete Channels...</source>
        <translation>&amp;حذف القنوات...</translation>
    </message>
    <message>
        <source>Find &amp;Duplicates</source>
        <translation>بحث عن الم&amp;كررات</translation>
    </message>
    <message>
        <source>&amp;Check Data</source>
        <translation>&amp;فحص البيانات</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>تصدير &amp;PDF...</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels From...</source>
        <translation>نس&amp;خ القنوات من...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>اختصارات لوحة ال&amp;مفاتيح</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>الملفات ال&amp;أخيرة</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>لا توجد ملفات أخيرة</translation>
    </message>
</context>
<context>
    <name>vantor::TForm2</name>
    <message>
        <source>Antenna Edit</source>
        <translation>تحرير الهوائي</translation>
    </message>
    <message>
        <source>Antenna No</source>
        <translation>رقم الهوائي</translation>
    </message>
    <message>
        <source>Ant Type</source>
        <translation>نوع الهوائي</translation>
    </message>
    <message>
        <source>Satelite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>LNB Tpye</source>
        <translation>نوع LNB</translation>
    </message>
    <message>
        <source>LNB Frequency 1</source>
        <translation>تردد LNB 1</translation>
    </message>
    <message>
        <source>LNB Frequency 2</source>
        <translation>تردد LNB 2</translation>
    </message>
    <message>
        <source>22KHz Tone</source>
        <translation>نغمة 22KHz</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Edit Satellite Name</source>
        <translation>تحرير اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>اسم القمر الصناعي</translation>
    </message>
</context>
<context>
    <name>vantor::TForm3</name>
    <message>
        <source>Edit Transponder</source>
        <translation>تحرير المرسل المستجيب</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة مرسل مستجيب</translation>
    </message>
    <message>
        <source>Transponder data full!</source>
        <translation>ذاكرة المرسلات المستجيبة ممتلئة!</translation>
    </message>
</context>
<context>
    <name>vantor::TForm4</name>
    <message>
        <source>Edit Channel</source>
        <translation>تحرير القناة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Fav 1</source>
        <translation>مفضلة 1</translation>
    </message>
    <message>
        <source>Fav 2</source>
        <translation>مفضلة 2</translation>
    </message>
    <message>
        <source>Fav 3</source>
        <translation>مفضلة 3</translation>
    </message>
    <message>
        <source>Fav 4</source>
        <translation>مفضلة 4</translation>
    </message>
    <message>
        <source>Fav 5</source>
        <translation>مفضلة 5</translation>
    </message>
    <message>
        <source>Fav 6</source>
        <translation>مفضلة 6</translation>
    </message>
    <message>
        <source>Channel No</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>اسم القناة</translation>
    </message>
    <message>
        <source>Program Number</source>
        <translation>رقم البرنامج</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID الفيديو</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Teletext PID</source>
        <translation>PID التيليتكست</translation>
    </message>
    <message>
        <source> Antenna ID</source>
        <translation> معرّف الهوائي</translation>
    </message>
    <message>
        <source> Satelite Name</source>
        <translation> اسم القمر الصناعي</translation>
    </message>
    <message>
        <source> Transpoder ID</source>
        <translation> معرّف المرسل المستجيب</translation>
    </message>
    <message>
        <source> Provider Name</source>
        <translation> اسم المزود</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>TP%1 / %2 / %3</source>
        <translation>TP%1 / %2 / %3</translation>
    </message>
    <message>
        <source>Antenna %1 has no satellite: the receiver cannot tune this channel. Store it anyway?</source>
        <translation>الهوائي %1 بلا قمر صناعي: لا يستطيع جهاز الاستقبال التقاط هذه القناة. هل تريد حفظها على أي حال؟</translation>
    </message>
</context>
<context>
    <name>vantor::TForm5</name>
    <message>
        <source>START</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 باود</translation>
    </message>
    <message>
        <source>%1 of %2 bytes, %3</source>
        <translation>%1 من %2 بايت، %3</translation>
    </message>
</context>
<context>
    <name>vantor::TForm6</name>
    <message>
        <source>About Vantor</source>
        <translation>حول Vantor</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>الإصدار 1.3</translation>
    </message>
    <message>
        <source>For IRD Sattilite Data Editor</source>
        <translation>محرر بيانات الأقمار الصناعية لأجهزة IRD</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>vantor::TForm7</name>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>منفذ COM</translation>
    </message>
    <message>
        <source>Select COM Port</source>
        <translation>اختر منفذ COM</translation>
    </message>
    <message>
        <source>Back up the receiver&apos;s data before writing to it</source>
        <translation>نسخ بيانات جهاز الاستقبال احتياطيًا قبل الكتابة إليه</translation>
    </message>
    <message>
        <source>Read the data back after writing and compare</source>
        <translation>إعادة قراءة البيانات بعد الكتابة ومقارنتها</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>A new language is used from the next start.</source>
        <translation>تُستخدم اللغة الجديدة بدءًا من التشغيل التالي.</translation>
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
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
