<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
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
</TS>
