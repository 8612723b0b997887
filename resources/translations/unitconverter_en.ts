<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Category</name>
    <message>
        <source>Ускорение</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Углы</source>
        <translation>Angles</translation>
    </message>
    <message>
        <source>Площадь</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Давление</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Радиоактивность</source>
        <translation>Radioactivity</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Объем</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Масса</source>
        <translation>Mass</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Ошибка чтения стандартного ввода: %1</source>
        <translation>Error reading standard input: %1</translation>
    </message>
    <message>
        <source>Использование:
  unitconverter-cli [--round | --no-round] [--category ID] КОЛИЧЕСТВО ИЗ В
  unitconverter-cli [--round | --no-round] --batch
  unitconverter-cli --list [ID]
  unitconverter-cli -h | --help | -V | --version
</source>
        <translation>Usage:
  unitconverter-cli [--round | --no-round] [--category ID] QUANTITY FROM TO
  unitconverter-cli [--round | --no-round] --batch
  unitconverter-cli --list [ID]
  unitconverter-cli -h | --help | -V | --version
</translation>
    </message>
    <message>
        <source>
Переводит количество из одной единицы в другую тем же способом, что и окно
программы: число в формате вашей локали, до 15 значащих цифр, округление до
четырёх знаков по сохранённой настройке RoundResult (температура не округляется).
В количестве, как и в окне, десятичный разделитель — точка или запятая.

Единицы называются по-русски или по-английски, именем (Метр, foot, feet) или
обозначением (ft, km/h, MPa, KiB). Регистр, ё/е и число пробелов в именах не важны,
в обозначениях важны. Имя из нескольких слов берут в кавычки:
  unitconverter-cli 1 &apos;Верста [русская]&apos; &apos;Миля сухопутная&apos;

  --round, --no-round  округлять или не округлять, что бы ни было сохранено
  --category ID        категория: идентификатор (mtLenght, mtWeight, ...) или имя
                       (Длина, length); без неё берётся та, в таблице которой
                       есть обе единицы
  --batch              читать строки ID&lt;TAB&gt;КОЛИЧЕСТВО&lt;TAB&gt;ИЗ&lt;TAB&gt;В со стандартного
                       ввода и писать по строке результата на каждую; имена
                       единиц — русские, точно как в --list под LANGUAGE=ru
  --list [ID]          перечислить категории или единицы категории с их
                       обозначениями
  --                   конец параметров

Код выхода: 0 — всё переведено, 1 — ошибка перевода, чтения или записи, 2 — ошибка
в вызове.
</source>
        <translation>
Converts a quantity from one unit to another the way the program&apos;s window does: the
number in your locale&apos;s format, at most 15 significant digits, rounded to four
decimals as the stored setting RoundResult says (temperatures are never rounded).
As in the window, a full stop or a comma separates the decimals of the quantity.

Units are named in English or Russian, by name (foot, feet, square metre) or by
symbol (ft, km/h, MPa, KiB). Case, the number of blanks and yo written as ye do
not matter in names; they do in symbols. Quote a name of several words:
  unitconverter-cli 3 &apos;square feet&apos; &apos;square metre&apos;

  --round, --no-round  round, or do not round, whatever is stored
  --category ID        the category: its id (mtLenght, mtWeight, ...) or its name
                       (length, time); without it, the one whose table holds
                       both units
  --batch              read lines ID&lt;TAB&gt;QUANTITY&lt;TAB&gt;FROM&lt;TAB&gt;TO from standard
                       input and write one result line for each; the unit names
                       are the Russian ones, exactly as --list gives them under
                       LANGUAGE=ru
  --list [ID]          list the categories, or the units of a category with
                       their symbols
  --                   end of options

Exit status: 0 all converted, 1 a conversion, read or write failed, 2 a usage
error.
</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Неизвестная категория: %1. Допустимые идентификаторы: %2.</source>
        <translation>Unknown category: %1. The ids are: %2.</translation>
    </message>
    <message>
        <source>%1 не принимается: размер единицы %2 в этой программе отличается от сегодняшнего определения %1 (таблицу таких единиц приводит man unitconverter-cli). Назовите единицу её именем %2, если имеется в виду она.</source>
        <translation>%1 is not accepted: the size of the unit %2 in this program differs from today&apos;s definition of %1 (man unitconverter-cli gives the table of such units). Name the unit %2 if that is the one you mean.</translation>
    </message>
    <message>
        <source>Возможно, имелось в виду: %1.</source>
        <translation>Did you mean: %1?</translation>
    </message>
    <message>
        <source>Единица %1 не найдена. %2</source>
        <translation>No unit %1. %2</translation>
    </message>
    <message>
        <source>Единицы %1 и %2 есть в нескольких категориях: %3. Укажите --category ID.</source>
        <translation>The units %1 and %2 are in several categories: %3. Give --category ID.</translation>
    </message>
    <message>
        <source>Ни в одной категории нет единиц %1 и %2.</source>
        <translation>No category has the units %1 and %2.</translation>
    </message>
    <message>
        <source>Единицы категории перечисляет unitconverter-cli --list ID, где ID — один из: %1.</source>
        <translation>unitconverter-cli --list ID lists the units of a category, where ID is one of: %1.</translation>
    </message>
    <message>
        <source>Нет категории, в которой есть обе единицы %1 и %2.</source>
        <translation>No category has both units %1 and %2.</translation>
    </message>
    <message>
        <source>Все единицы категории перечисляет unitconverter-cli --list ID.</source>
        <translation>unitconverter-cli --list ID lists all the units of a category.</translation>
    </message>
    <message>
        <source>Допустимые имена:</source>
        <translation>The names it takes:</translation>
    </message>
    <message>
        <source>В категории %1 нет единицы %2. %3 Все единицы категории перечисляет unitconverter-cli --list %1.</source>
        <translation>The category %1 has no unit %2. %3 unitconverter-cli --list %1 lists all its units.</translation>
    </message>
    <message>
        <source>В категории %1 нет единицы %2. Допустимые имена:</source>
        <translation>The category %1 has no unit %2. The names it takes:</translation>
    </message>
    <message>
        <source>--list принимает не больше одного ID.</source>
        <translation>--list takes at most one ID.</translation>
    </message>
    <message>
        <source>не принимаются %1: размер отличается от сегодняшнего определения</source>
        <translation>not accepted %1: the size differs from today&apos;s definition</translation>
    </message>
    <message>
        <source>Ошибка записи в стандартный вывод: %1</source>
        <translation>Error writing standard output: %1</translation>
    </message>
    <message>
        <source>--round и --no-round исключают друг друга.</source>
        <translation>--round and --no-round exclude each other.</translation>
    </message>
    <message>
        <source>--category указан дважды.</source>
        <translation>--category is given twice.</translation>
    </message>
    <message>
        <source>После --category нужен ID категории.</source>
        <translation>--category needs a category ID after it.</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>--batch, --list, --help и --version исключают друг друга.</source>
        <translation>--batch, --list, --help and --version exclude each other.</translation>
    </message>
    <message>
        <source>%1 не сочетается с другими параметрами.</source>
        <translation>%1 does not go with other options.</translation>
    </message>
    <message>
        <source>--batch читает всё со стандартного ввода.</source>
        <translation>--batch reads everything from standard input.</translation>
    </message>
    <message>
        <source>Нужны три аргумента: КОЛИЧЕСТВО ИЗ В.</source>
        <translation>Three arguments are needed: QUANTITY FROM TO.</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>Метр в секунду в квадрате</source>
        <comment>mtAcceleration</comment>
        <translation>Metre per second squared</translation>
    </message>
    <message>
        <source>Миллиметр в секунду в квадрате</source>
        <comment>mtAcceleration</comment>
        <translation>Millimetre per second squared</translation>
    </message>
    <message>
        <source>Сантиметр в секунду в квадрате</source>
        <comment>mtAcceleration</comment>
        <translation>Centimetre per second squared</translation>
    </message>
    <message>
        <source>Дециметр в секунду в квадрате</source>
        <comment>mtAcceleration</comment>
        <translation>Decimetre per second squared</translation>
    </message>
    <message>
        <source>Километр в секунду в квадрате</source>
        <comment>mtAcceleration</comment>
        <translation>Kilometre per second squared</translation>
    </message>
    <message>
        <source>Дюйм в секунду в квадрате</source>
        <comment>mtAcceleration</comment>
        <translation>Inch per second squared</translation>
    </message>
    <message>
        <source>Фут в секунду в квадрате</source>
        <comment>mtAcceleration</comment>
        <translation>Foot per second squared</translation>
    </message>
    <message>
        <source>Ярд в секунду в квадрате</source>
        <comment>mtAcceleration</comment>
        <translation>Yard per second squared</translation>
    </message>
    <message>
        <source>Градус</source>
        <comment>mtAngles</comment>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Радиан</source>
        <comment>mtAngles</comment>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Минута</source>
        <comment>mtAngles</comment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Минута метрическая</source>
        <comment>mtAngles</comment>
        <translation>Metric minute</translation>
    </message>
    <message>
        <source>Секунда</source>
        <comment>mtAngles</comment>
        <translation>Second</translation>
    </message>
    <message>
        <source>Секунда метрическая</source>
        <comment>mtAngles</comment>
        <translation>Metric second</translation>
    </message>
    <message>
        <source>Град</source>
        <comment>mtAngles</comment>
        <translation>Gradian</translation>
    </message>
    <message>
        <source>Метр квадратный</source>
        <comment>mtArea</comment>
        <translation>Square metre</translation>
    </message>
    <message>
        <source>Сантиметр квадратный</source>
        <comment>mtArea</comment>
        <translation>Square centimetre</translation>
    </message>
    <message>
        <source>Миллиметр квадратный</source>
        <comment>mtArea</comment>
        <translation>Square millimetre</translation>
    </message>
    <message>
        <source>Километр квадратный</source>
        <comment>mtArea</comment>
        <translation>Square kilometre</translation>
    </message>
    <message>
        <source>Дюйм квадратный</source>
        <comment>mtArea</comment>
        <translation>Square inch</translation>
    </message>
    <message>
        <source>Фут квадратный</source>
        <comment>mtArea</comment>
        <translation>Square foot</translation>
    </message>
    <message>
        <source>Ярд квадратный</source>
        <comment>mtArea</comment>
        <translation>Square yard</translation>
    </message>
    <message>
        <source>Ар</source>
        <comment>mtArea</comment>
        <translation>Are</translation>
    </message>
    <message>
        <source>Гектар</source>
        <comment>mtArea</comment>
        <translation>Hectare</translation>
    </message>
    <message>
        <source>Барн</source>
        <comment>mtArea</comment>
        <translation>Barn</translation>
    </message>
    <message>
        <source>Акр</source>
        <comment>mtArea</comment>
        <translation>Acre</translation>
    </message>
    <message>
        <source>Бит</source>
        <comment>mtInformation</comment>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Байт</source>
        <comment>mtInformation</comment>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Килобайт</source>
        <comment>mtInformation</comment>
        <translation>Kibibyte</translation>
    </message>
    <message>
        <source>Мегабайт</source>
        <comment>mtInformation</comment>
        <translation>Mebibyte</translation>
    </message>
    <message>
        <source>Гигабайт</source>
        <comment>mtInformation</comment>
        <translation>Gibibyte</translation>
    </message>
    <message>
        <source>Терабайт</source>
        <comment>mtInformation</comment>
        <translation>Tebibyte</translation>
    </message>
    <message>
        <source>Метр</source>
        <comment>mtLenght</comment>
        <translation>Metre</translation>
    </message>
    <message>
        <source>Миллиметр</source>
        <comment>mtLenght</comment>
        <translation>Millimetre</translation>
    </message>
    <message>
        <source>Сантиметр</source>
        <comment>mtLenght</comment>
        <translation>Centimetre</translation>
    </message>
    <message>
        <source>Дюйм</source>
        <comment>mtLenght</comment>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Дюйм [французский]</source>
        <comment>mtLenght</comment>
        <translation>Inch [French]</translation>
    </message>
    <message>
        <source>Фут</source>
        <comment>mtLenght</comment>
        <translation>Foot</translation>
    </message>
    <message>
        <source>Ярд</source>
        <comment>mtLenght</comment>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Миля сухопутная</source>
        <comment>mtLenght</comment>
        <translation>Land mile</translation>
    </message>
    <message>
        <source>Миля морская</source>
        <comment>mtLenght</comment>
        <translation>Nautical mile</translation>
    </message>
    <message>
        <source>Аршин [русский]</source>
        <comment>mtLenght</comment>
        <translation>Arshin [Russian]</translation>
    </message>
    <message>
        <source>Аршин [английский]</source>
        <comment>mtLenght</comment>
        <translation>Arshin [English]</translation>
    </message>
    <message>
        <source>Верста [русская]</source>
        <comment>mtLenght</comment>
        <translation>Verst [Russian]</translation>
    </message>
    <message>
        <source>Верста [английская]</source>
        <comment>mtLenght</comment>
        <translation>Verst [English]</translation>
    </message>
    <message>
        <source>Верста межевая</source>
        <comment>mtLenght</comment>
        <translation>Boundary verst</translation>
    </message>
    <message>
        <source>Четверть</source>
        <comment>mtLenght</comment>
        <translation>Chetvert</translation>
    </message>
    <message>
        <source>Вершок</source>
        <comment>mtLenght</comment>
        <translation>Vershok</translation>
    </message>
    <message>
        <source>Пядь</source>
        <comment>mtLenght</comment>
        <translation>Span</translation>
    </message>
    <message>
        <source>Пядь [русская]</source>
        <comment>mtLenght</comment>
        <translation>Span [Russian]</translation>
    </message>
    <message>
        <source>Калибр</source>
        <comment>mtLenght</comment>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Ангстрем</source>
        <comment>mtLenght</comment>
        <translation>Ångström</translation>
    </message>
    <message>
        <source>Паскаль</source>
        <comment>mtPressure</comment>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>Килопаскаль</source>
        <comment>mtPressure</comment>
        <translation>Kilopascal</translation>
    </message>
    <message>
        <source>Мегапаскаль</source>
        <comment>mtPressure</comment>
        <translation>Megapascal</translation>
    </message>
    <message>
        <source>Атмосфера</source>
        <comment>mtPressure</comment>
        <translation>Atmosphere</translation>
    </message>
    <message>
        <source>Бар</source>
        <comment>mtPressure</comment>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Метр водного столба</source>
        <comment>mtPressure</comment>
        <translation>Metre of water</translation>
    </message>
    <message>
        <source>Метр ртутного столба</source>
        <comment>mtPressure</comment>
        <translation>Metre of mercury</translation>
    </message>
    <message>
        <source>Кюри</source>
        <comment>mtRadioActivity</comment>
        <translation>Curie</translation>
    </message>
    <message>
        <source>Беккерель</source>
        <comment>mtRadioActivity</comment>
        <translation>Becquerel</translation>
    </message>
    <message>
        <source>Резерфорд</source>
        <comment>mtRadioActivity</comment>
        <translation>Rutherford</translation>
    </message>
    <message>
        <source>Километр в час</source>
        <comment>mtSpeed</comment>
        <translation>Kilometre per hour</translation>
    </message>
    <message>
        <source>Километр в минуту</source>
        <comment>mtSpeed</comment>
        <translation>Kilometre per minute</translation>
    </message>
    <message>
        <source>Километр в секунду</source>
        <comment>mtSpeed</comment>
        <translation>Kilometre per second</translation>
    </message>
    <message>
        <source>Метр в час</source>
        <comment>mtSpeed</comment>
        <translation>Metre per hour</translation>
    </message>
    <message>
        <source>Метр в минуту</source>
        <comment>mtSpeed</comment>
        <translation>Metre per minute</translation>
    </message>
    <message>
        <source>Метр в секунду</source>
        <comment>mtSpeed</comment>
        <translation>Metre per second</translation>
    </message>
    <message>
        <source>Миля в час</source>
        <comment>mtSpeed</comment>
        <translation>Mile per hour</translation>
    </message>
    <message>
        <source>Миля в минуту</source>
        <comment>mtSpeed</comment>
        <translation>Mile per minute</translation>
    </message>
    <message>
        <source>Миля в секунду</source>
        <comment>mtSpeed</comment>
        <translation>Mile per second</translation>
    </message>
    <message>
        <source>Узел морской</source>
        <comment>mtSpeed</comment>
        <translation>Sea knot</translation>
    </message>
    <message>
        <source>Фут в час</source>
        <comment>mtSpeed</comment>
        <translation>Foot per hour</translation>
    </message>
    <message>
        <source>Фут в минуту</source>
        <comment>mtSpeed</comment>
        <translation>Foot per minute</translation>
    </message>
    <message>
        <source>Фут в секунду</source>
        <comment>mtSpeed</comment>
        <translation>Foot per second</translation>
    </message>
    <message>
        <source>Ярд в час</source>
        <comment>mtSpeed</comment>
        <translation>Yard per hour</translation>
    </message>
    <message>
        <source>Ярд в минуту</source>
        <comment>mtSpeed</comment>
        <translation>Yard per minute</translation>
    </message>
    <message>
        <source>Ярд в секунду</source>
        <comment>mtSpeed</comment>
        <translation>Yard per second</translation>
    </message>
    <message>
        <source>Верста в час</source>
        <comment>mtSpeed</comment>
        <translation>Verst per hour</translation>
    </message>
    <message>
        <source>Верста в минуту</source>
        <comment>mtSpeed</comment>
        <translation>Verst per minute</translation>
    </message>
    <message>
        <source>Верста в секунду</source>
        <comment>mtSpeed</comment>
        <translation>Verst per second</translation>
    </message>
    <message>
        <source>Скорость света</source>
        <comment>mtSpeed</comment>
        <translation>Speed of light</translation>
    </message>
    <message>
        <source>Цельсий</source>
        <comment>mtTemperature</comment>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Фаренгейт</source>
        <comment>mtTemperature</comment>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Реомюр</source>
        <comment>mtTemperature</comment>
        <translation>Réaumur</translation>
    </message>
    <message>
        <source>Ранкин</source>
        <comment>mtTemperature</comment>
        <translation>Rankine</translation>
    </message>
    <message>
        <source>Кельвин</source>
        <comment>mtTemperature</comment>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>Секунда</source>
        <comment>mtTime</comment>
        <translation>Second</translation>
    </message>
    <message>
        <source>Минута</source>
        <comment>mtTime</comment>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Минута звездная</source>
        <comment>mtTime</comment>
        <translation>Sidereal minute</translation>
    </message>
    <message>
        <source>Час</source>
        <comment>mtTime</comment>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Сутки</source>
        <comment>mtTime</comment>
        <translation>Day</translation>
    </message>
    <message>
        <source>Сутки звездные</source>
        <comment>mtTime</comment>
        <translation>Sidereal day</translation>
    </message>
    <message>
        <source>Неделя</source>
        <comment>mtTime</comment>
        <translation>Week</translation>
    </message>
    <message>
        <source>Год</source>
        <comment>mtTime</comment>
        <translation>Year</translation>
    </message>
    <message>
        <source>Год високосный</source>
        <comment>mtTime</comment>
        <translation>Leap year</translation>
    </message>
    <message>
        <source>Год григорианский</source>
        <comment>mtTime</comment>
        <translation>Gregorian year</translation>
    </message>
    <message>
        <source>Год юлианский</source>
        <comment>mtTime</comment>
        <translation>Julian year</translation>
    </message>
    <message>
        <source>Год тропический</source>
        <comment>mtTime</comment>
        <translation>Tropical year</translation>
    </message>
    <message>
        <source>Год звездный</source>
        <comment>mtTime</comment>
        <translation>Sidereal year</translation>
    </message>
    <message>
        <source>Метр кубический</source>
        <comment>mtVolume</comment>
        <translation>Cubic metre</translation>
    </message>
    <message>
        <source>Сантиметр кубический</source>
        <comment>mtVolume</comment>
        <translation>Cubic centimetre</translation>
    </message>
    <message>
        <source>Миллиметр кубический</source>
        <comment>mtVolume</comment>
        <translation>Cubic millimetre</translation>
    </message>
    <message>
        <source>Дециметр кубический</source>
        <comment>mtVolume</comment>
        <translation>Cubic decimetre</translation>
    </message>
    <message>
        <source>Дюйм кубический</source>
        <comment>mtVolume</comment>
        <translation>Cubic inch</translation>
    </message>
    <message>
        <source>Фут кубический</source>
        <comment>mtVolume</comment>
        <translation>Cubic foot</translation>
    </message>
    <message>
        <source>Ярд кубический</source>
        <comment>mtVolume</comment>
        <translation>Cubic yard</translation>
    </message>
    <message>
        <source>Литр</source>
        <comment>mtVolume</comment>
        <translation>Litre</translation>
    </message>
    <message>
        <source>Четверть (сып.)</source>
        <comment>mtVolume</comment>
        <translation>Chetvert (dry)</translation>
    </message>
    <message>
        <source>Бушель [английский]</source>
        <comment>mtVolume</comment>
        <translation>Bushel [English]</translation>
    </message>
    <message>
        <source>Бушель [американский]</source>
        <comment>mtVolume</comment>
        <translation>Bushel [American]</translation>
    </message>
    <message>
        <source>Унция [английская]</source>
        <comment>mtVolume</comment>
        <translation>Fluid ounce [English]</translation>
    </message>
    <message>
        <source>Унция [американская]</source>
        <comment>mtVolume</comment>
        <translation>Fluid ounce [American]</translation>
    </message>
    <message>
        <source>Гарнец</source>
        <comment>mtVolume</comment>
        <translation>Garnets</translation>
    </message>
    <message>
        <source>Аршин кубический [русский]</source>
        <comment>mtVolume</comment>
        <translation>Cubic arshin [Russian]</translation>
    </message>
    <message>
        <source>Вершок кубический</source>
        <comment>mtVolume</comment>
        <translation>Cubic vershok</translation>
    </message>
    <message>
        <source>Ведро</source>
        <comment>mtVolume</comment>
        <translation>Vedro</translation>
    </message>
    <message>
        <source>Бочка</source>
        <comment>mtVolume</comment>
        <translation>Bochka</translation>
    </message>
    <message>
        <source>Штоф</source>
        <comment>mtVolume</comment>
        <translation>Shtof</translation>
    </message>
    <message>
        <source>Шкалик</source>
        <comment>mtVolume</comment>
        <translation>Shkalik</translation>
    </message>
    <message>
        <source>Грамм</source>
        <comment>mtWeight</comment>
        <translation>Gram</translation>
    </message>
    <message>
        <source>Миллиграмм</source>
        <comment>mtWeight</comment>
        <translation>Milligram</translation>
    </message>
    <message>
        <source>Килограмм</source>
        <comment>mtWeight</comment>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>Тонна</source>
        <comment>mtWeight</comment>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Карат метрический</source>
        <comment>mtWeight</comment>
        <translation>Metric carat</translation>
    </message>
    <message>
        <source>Карат [английский]</source>
        <comment>mtWeight</comment>
        <translation>Carat [English]</translation>
    </message>
    <message>
        <source>Пуд</source>
        <comment>mtWeight</comment>
        <translation>Pood</translation>
    </message>
    <message>
        <source>Берковец</source>
        <comment>mtWeight</comment>
        <translation>Berkovets</translation>
    </message>
    <message>
        <source>Центнер</source>
        <comment>mtWeight</comment>
        <translation>Centner</translation>
    </message>
    <message>
        <source>Фунт</source>
        <comment>mtWeight</comment>
        <translation>Pound</translation>
    </message>
    <message>
        <source>Фунт аптекарский [русский]</source>
        <comment>mtWeight</comment>
        <translation>Apothecaries&apos; pound [Russian]</translation>
    </message>
    <message>
        <source>Фунт торговый [русский]</source>
        <comment>mtWeight</comment>
        <translation>Trade pound [Russian]</translation>
    </message>
    <message>
        <source>Унция аптекарская [русская]</source>
        <comment>mtWeight</comment>
        <translation>Apothecaries&apos; ounce [Russian]</translation>
    </message>
    <message>
        <source>Унция [тройская]</source>
        <comment>mtWeight</comment>
        <translation>Troy ounce</translation>
    </message>
    <message>
        <source>Ансырь</source>
        <comment>mtWeight</comment>
        <translation>Ansyr</translation>
    </message>
    <message>
        <source>Пек</source>
        <comment>mtWeight</comment>
        <translation>Pek</translation>
    </message>
    <message>
        <source>Гран</source>
        <comment>mtWeight</comment>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Гран аптекарский [русский]</source>
        <comment>mtWeight</comment>
        <translation>Apothecaries&apos; grain [Russian]</translation>
    </message>
    <message>
        <source>Стоун</source>
        <comment>mtWeight</comment>
        <translation>Stone</translation>
    </message>
    <message>
        <source>Доля</source>
        <comment>mtWeight</comment>
        <translation>Dolya</translation>
    </message>
</context>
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
