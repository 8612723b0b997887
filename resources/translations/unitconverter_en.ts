<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>uc::AppError</name>
    <message>
        <source>Несоответствие типов</source>
        <translation>Type mismatch</translation>
    </message>
    <message>
        <source>Деление на ноль</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Переполнение</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Недопустимое значение свойства</source>
        <translation>Invalid property value</translation>
    </message>
    <message>
        <source>Произошла ошибка № %1</source>
        <translation>Error %1 occurred</translation>
    </message>
</context>
<context>
    <name>uc::app::Main</name>
    <message>
        <source>Программа уже запущена! Чтобы запустить программу несколько раз, включите опцию &lt;Разрешить запуск нескольких копий программы&gt; в диалоговом окне Параметры программы.</source>
        <translation>The program is already running! To run it more than once, turn on the option &lt;Allow several copies to run&gt; in the Settings panel.</translation>
    </message>
</context>
<context>
    <name>uc::hyperlink::HyperlinkDesignerPlugin</name>
    <message>
        <source>A one-line link that opens a web or mail address</source>
        <translation>A one-line link that opens a web or mail address</translation>
    </message>
</context>
<context>
    <name>uc::hyperlink::HyperlinkTaskMenu</name>
    <message>
        <source>Settings...</source>
        <translation>Settings...</translation>
    </message>
</context>
<context>
    <name>uc::hyperlink::Settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Заголовок:</source>
        <translation>Caption:</translation>
    </message>
    <message>
        <source>АвтоРазмер заголовка</source>
        <translation>AutoSize caption</translation>
    </message>
    <message>
        <source>АвтоПодсказка</source>
        <translation>AutoToolTip</translation>
    </message>
    <message>
        <source>Подчеркивать при MouseOver</source>
        <translation>Underline on MouseOver</translation>
    </message>
    <message>
        <source>Показывать указатель &quot;Рука&quot; при MouseOver</source>
        <translation>Show the &quot;Hand&quot; pointer on MouseOver</translation>
    </message>
    <message>
        <source>Активировать</source>
        <translation>Enabled</translation>
    </message>
</context>
<context>
    <name>uc::hyperlink::SettingsDialog</name>
    <message>
        <source>Hyperlink Properties</source>
        <translation>Hyperlink Properties</translation>
    </message>
</context>
<context>
    <name>uc::ui::Accessibility</name>
    <message>
        <source>Количество величин</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>uc::ui::CategoryMenu</name>
    <message>
        <source>Область величин:</source>
        <translation>Categories:</translation>
    </message>
</context>
<context>
    <name>uc::ui::ConverterPanel</name>
    <message>
        <source>Количество величин:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Из:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>В:</source>
        <translation>To:</translation>
    </message>
</context>
<context>
    <name>uc::ui::SettingsPanel</name>
    <message>
        <source>Параметры программы:</source>
        <translation>Settings:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Округление:</source>
        <translation>Rounding:</translation>
    </message>
    <message>
        <source>Округлять результат конвертирования</source>
        <translation>Round the conversion result</translation>
    </message>
    <message>
        <source>Общие:</source>
        <translation>General:</translation>
    </message>
    <message>
        <source>Поверх всех окон</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>Запоминать положение на экране</source>
        <translation>Remember the window position</translation>
    </message>
    <message>
        <source>Разрешить запуск нескольких копий программы</source>
        <translation>Allow several copies to run</translation>
    </message>
</context>
<context>
    <name>uc::ui::Toolbar</name>
    <message>
        <source>Показать дополнительное меню</source>
        <translation>Show more commands</translation>
    </message>
    <message>
        <source>Настройка параметров программы</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Информация о программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Посетить домашнюю страничку</source>
        <translation>Visit the home page</translation>
    </message>
    <message>
        <source>Написать письмо автору</source>
        <translation>Write to the author</translation>
    </message>
</context>
<context>
    <name>uc::ui::frmAbout</name>
    <message>
        <source>Если Вам понравилась эта разработка и Вы хотите поддержать ее дальнейшее развитие - Вы можете перечислить некоторую сумму на один из электронных кошельков системы WebMoney.

Номера кошельков: 
Z-кошелек: 000000000001
U-кошелек: 000000000002
R-кошелек: 000000000003
E-кошелек: 000000000004</source>
        <translation>If you like this program and want to support its further development, you can send any amount to one of the WebMoney purses below.

Purse numbers:
Z purse: 000000000001
U purse: 000000000002
R purse: 000000000003
E purse: 000000000004</translation>
    </message>
    <message>
        <source>Version %1.%2.1 build %3 for Microsoft Windows.</source>
        <translation>Version %1.%2.1 build %3 for Microsoft Windows.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Вопросы и комментарии:</source>
        <translation>Questions and comments:</translation>
    </message>
    <message>
        <source>Обновления программы:</source>
        <translation>Program updates:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>uc::ui::frmMain</name>
    <message>
        <source>Выберите величины для конвертирования!</source>
        <translation>Choose the units to convert!</translation>
    </message>
    <message>
        <source>Количество не введено! Для начала введите количество.</source>
        <translation>No quantity entered! Enter a quantity first.</translation>
    </message>
    <message>
        <source>Конвертировать</source>
        <translation>Convert</translation>
    </message>
</context>
</TS>
