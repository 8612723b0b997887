/*
 * Parses the arguments of unitconverter-cli and runs one of five modes: a single conversion, a
 * batch read from standard input, a listing of categories or units, help, or version. Run scans
 * the arguments into a mode, an optional rounding flag, an optional category and the positional
 * words, rejects combinations that do not fit together, and then hands off to ConvertOnce, List or
 * RunBatch. A single conversion first finds the category and the unit rows, either through
 * --category or by ResolveCategory from the two unit names. Every failure to resolve ends as a
 * usage error that offers near names or whole unit lists. RunCommandLine clears the recorded
 * stdout error before the run, and Finish turns any write failure into the write-failure status.
 */
#include "cli/CommandLine.h"

#include "BatchRun_p.h"
#include "Output_p.h"
#include "Text_p.h"

#include "convert/Catalog.h"
#include "convert/Names.h"
#include "convert/NumberText.h"
#include "errors/AppError.h"
#include "stored/StoredRounding.h"
#include "ucversion.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace uc::cli {

namespace {

using convert::Category;

// Whole texts, translated as they stand.
constexpr char kUsage[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Использование:\n"
                   "  unitconverter-cli [--round | --no-round] [--category ID] КОЛИЧЕСТВО ИЗ В\n"
                   "  unitconverter-cli [--round | --no-round] --batch\n"
                   "  unitconverter-cli --list [ID]\n"
                   "  unitconverter-cli -h | --help | -V | --version\n");

// Printed only in help mode, after kUsage; a usage error prints kUsage alone.
constexpr char kHelp[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "\n"
    "Переводит количество из одной единицы в другую тем же способом, что и окно\n"
    "программы: число в формате вашей локали, до 15 значащих цифр, округление до\n"
    "четырёх знаков по сохранённой настройке RoundResult (температура не округляется).\n"
    "В количестве, как и в окне, десятичный разделитель — точка или запятая.\n"
    "\n"
    "Единицы называются по-русски или по-английски, именем (Метр, foot, feet) или\n"
    "обозначением (ft, km/h, MPa, KiB). Регистр, ё/е и число пробелов в именах не важны,\n"
    "в обозначениях важны. Имя из нескольких слов берут в кавычки:\n"
    "  unitconverter-cli 1 'Верста [русская]' 'Миля сухопутная'\n"
    "\n"
    "  --round, --no-round  округлять или не округлять, что бы ни было сохранено\n"
    "  --category ID        категория: идентификатор (mtLenght, mtWeight, ...) или имя\n"
    "                       (Длина, length); без неё берётся та, в таблице которой\n"
    "                       есть обе единицы\n"
    "  --batch              читать строки ID<TAB>КОЛИЧЕСТВО<TAB>ИЗ<TAB>В со стандартного\n"
    "                       ввода и писать по строке результата на каждую; имена\n"
    "                       единиц — русские, точно как в --list под LANGUAGE=ru\n"
    "  --list [ID]          перечислить категории или единицы категории с их\n"
    "                       обозначениями\n"
    "  --                   конец параметров\n"
    "\n"
    "Код выхода: 0 — всё переведено, 1 — ошибка перевода, чтения или записи, 2 — ошибка\n"
    "в вызове.\n");

// Prints the reason and then the usage text to stderr, and returns kExitUsage so that callers can
// return its result as their exit status.
int UsageError(const QString& message) {
    Print(stderr, message + QLatin1Char('\n'));
    Print(stderr, Text::tr(kUsage));
    return kExitUsage;
}

// The quote marks go through tr, so a translation can change them.
QString Quoted(const QString& text) {
    return Text::tr("«%1»").arg(text);
}

// Ids in menu order, joined by commas; used wherever a message has to name the valid categories.
QString CategoryIds() {
    QStringList ids;
    for (const Category* category : convert::MenuOrder()) {
        ids << QString::fromUtf16(category->id);
    }
    return ids.join(QStringLiteral(", "));
}

// One unit per line, indented by two spaces, each ending in a newline; callers that end a message
// with it drop that last newline, because UsageError adds its own.
QString UnitNames(const Category& category) {
    QString text;
    for (int row = 0; row < category.unitCount(); ++row) {
        text += QStringLiteral("  ") + convert::UnitDisplayName(category, row) + QLatin1Char('\n');
    }
    return text;
}

int UnknownCategory(const QString& id) {
    return UsageError(Text::tr("Неизвестная категория: %1. Допустимые идентификаторы: %2.")
                          .arg(Quoted(id), CategoryIds()));
}

// A usual name of a unit whose size here differs from today's definition of it: the
// run stops rather than convert with a size the user did not mean.
int RefusedName(const Category& category, int row, const QString& name) {
    // %1 appears twice, as the refused name and in the reason, and %2 is the unit's display name
    // in this program.
    return UsageError(
        Text::tr("%1 не принимается: размер единицы %2 в этой программе отличается от "
                 "сегодняшнего определения %1 (таблицу таких единиц приводит man "
                 "unitconverter-cli). Назовите единицу её именем %2, если имеется в виду она.")
            .arg(Quoted(name), Quoted(convert::UnitDisplayName(category, row))));
}

// The sentence that offers the names nearest to `name`, or an empty text when none is
// near enough.
QString NearNames(const QString& name, const Category* only) {
    // An empty list means no name is close enough, and the caller then falls back to full unit
    // lists.
    const QList<convert::NearName> near = convert::NearestUnitNames(name, only);
    if (near.isEmpty()) {
        return {};
    }
    QStringList offered;
    for (const convert::NearName& candidate : near) {
        // When no single category is given, each offered name carries its category id, because the
        // candidates may come from different tables.
        offered << (only != nullptr
                        ? Quoted(candidate.name)
                        : QStringLiteral("%1 (%2)").arg(
                              Quoted(candidate.name), QString::fromUtf16(candidate.category->id)));
    }
    return Text::tr("Возможно, имелось в виду: %1.").arg(offered.join(QStringLiteral(", ")));
}

// The first of `names` that no category knows, with the names near it, or an empty text.
QString SlipHint(const QStringList& names) {
    // Only a name that no category matches at all gets a hint, and only the first such name that
    // has near names; a pair of known names from different tables gets no hint.
    for (const QString& name : names) {
        bool known = false;
        for (const Category* category : convert::MenuOrder()) {
            // Once a match is found, the || skips MatchUnit for the remaining categories.
            known = known || convert::MatchUnit(*category, name).found();
        }
        if (!known) {
            const QString near = NearNames(name, nullptr);
            if (!near.isEmpty()) {
                return Text::tr("Единица %1 не найдена. %2").arg(Quoted(name), near);
            }
        }
    }
    return {};
}

// Whether `from` or `to` is a refused name in `category`; if so the run stops, with the
// reason said and its status in `exitStatus`.
bool StopOnRefused(const Category& category, const QString& from, const QString& to,
                   int& exitStatus) {
    // from is checked before to, so when both names are refused the message is about from.
    for (const QString& name : {from, to}) {
        const convert::UnitMatch match = convert::MatchUnit(category, name);
        if (match.kind == convert::UnitMatch::Kind::Refused) {
            exitStatus = RefusedName(category, match.row, name);
            return true;
        }
    }
    return false;
}

struct Resolved {
    const Category* category = nullptr;
    int fromRow = -1;
    int toRow = -1;
};

// The category and rows for a pair of unit names, or the usage error that explains why
// there are none. A pair that names units of one category only decides the category,
// so a symbol of two categories ("min") means the one the other unit belongs to.
std::optional<Resolved> ResolveCategory(const QString& from, const QString& to, int& exitStatus) {
    // Stored names as the window writes them are found without folding, as quickly as
    // before names were folded: a stored name is Cyrillic and no other table's symbol or
    // English name, so folding finds no other category for the pair.
    const Category* exact = nullptr;
    // Counts the categories whose exact findUnit knows both names; only a single one is taken
    // directly, while none or several fall through to the folded search below.
    int exactCount = 0;
    for (const Category* category : convert::MenuOrder()) {
        if (category->findUnit(from) >= 0 && category->findUnit(to) >= 0) {
            exact = category;
            ++exactCount;
        }
    }
    if (exactCount == 1) {
        return Resolved{exact, exact->findUnit(from), exact->findUnit(to)};
    }
    QList<const Category*> both;
    QList<const Category*> either;
    // both collects the categories that know both names, and either collects those that know just
    // one of them; these decide which error applies.
    for (const Category* category : convert::MenuOrder()) {
        const bool hasFrom = convert::MatchUnit(*category, from).found();
        const bool hasTo = convert::MatchUnit(*category, to).found();
        if (hasFrom && hasTo) {
            both << category;
        } else if (hasFrom || hasTo) {
            either << category;
        }
    }
    // Even when the pair fits exactly one category, a refused name there still stops the run.
    if (both.size() == 1) {
        const Category* category = both.front();
        if (StopOnRefused(*category, from, to, exitStatus)) {
            return std::nullopt;
        }
        return Resolved{category, convert::MatchUnit(*category, from).row,
                        convert::MatchUnit(*category, to).row};
    }
    // Several categories fit the pair, so guessing would be arbitrary and the user must pick one
    // with --category.
    if (both.size() > 1) {
        QStringList ids;
        for (const Category* category : both) {
            ids << QString::fromUtf16(category->id);
        }
        exitStatus =
            UsageError(Text::tr("Единицы %1 и %2 есть в нескольких категориях: %3. Укажите "
                                "--category ID.")
                           .arg(Quoted(from), Quoted(to), ids.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    // A refused name explains more than the lack of a common category.
    for (const Category* category : either) {
        // Categories are tried in menu order, so the first category with a refused name decides
        // the message.
        if (StopOnRefused(*category, from, to, exitStatus)) {
            return std::nullopt;
        }
    }
    // Worked out once, because both failure messages below may use it.
    const QString hint = SlipHint({from, to});
    if (either.isEmpty()) {
        // Every table would be kilobytes of names; the way to them is shorter.
        QString message =
            Text::tr("Ни в одной категории нет единиц %1 и %2.").arg(Quoted(from), Quoted(to));
        if (!hint.isEmpty()) {
            message += QLatin1Char('\n') + hint;
        }
        message += QLatin1Char('\n') +
                   Text::tr("Единицы категории перечисляет unitconverter-cli --list ID, где ID — "
                            "один из: %1.")
                       .arg(CategoryIds());
        exitStatus = UsageError(message);
        return std::nullopt;
    }
    QString message = Text::tr("Нет категории, в которой есть обе единицы %1 и %2.")
                          .arg(Quoted(from), Quoted(to));
    if (!hint.isEmpty()) {
        // The near names say more than whole tables, which --list still gives.
        message += QLatin1Char('\n') + hint + QLatin1Char('\n') +
                   Text::tr("Все единицы категории перечисляет unitconverter-cli --list ID.");
    } else {
        // Without a hint, lists the units of every category that knows one of the two names, each
        // table headed by its id; chop drops the final newline that UsageError adds back.
        message += QLatin1Char(' ') + Text::tr("Допустимые имена:") + QLatin1Char('\n');
        for (const Category* category : either) {
            message +=
                QString::fromUtf16(category->id) + QStringLiteral(":\n") + UnitNames(*category);
        }
        message.chop(1);
    }
    exitStatus = UsageError(message);
    return std::nullopt;
}

// The arguments come in the engine's order (ConversionEngine::Convert); a null
// `categoryName` lets the unit names choose the category.
int ConvertOnce(const QString& categoryName, const QString& from, const QString& to,
                const QString& quantity, const convert::RoundingPreference& rounding) {
    Resolved resolved;
    // Only a null name means that --category was not given; categoryId stays null in Run until the
    // option is seen.
    if (!categoryName.isNull()) {
        const Category* category = convert::MatchCategory(categoryName);
        if (category == nullptr) {
            return UnknownCategory(categoryName);
        }
        const QString id = QString::fromUtf16(category->id);
        int rows[2] = {-1, -1};
        // from is checked first, then to, and the first name that is refused or not found ends the
        // run; a refused name is reported before a missing one.
        for (int i = 0; i < 2; ++i) {
            const QString& name = i == 0 ? from : to;
            const convert::UnitMatch match = convert::MatchUnit(*category, name);
            if (match.kind == convert::UnitMatch::Kind::Refused) {
                return RefusedName(*category, match.row, name);
            }
            if (!match.found()) {
                // Near names are looked for in this category only, because the user has fixed it.
                const QString near = NearNames(name, category);
                if (!near.isEmpty()) {
                    return UsageError(Text::tr("В категории %1 нет единицы %2. %3 Все единицы "
                                               "категории перечисляет unitconverter-cli --list %1.")
                                          .arg(id, Quoted(name), near));
                }
                return UsageError(Text::tr("В категории %1 нет единицы %2. Допустимые имена:")
                                      .arg(id, Quoted(name)) +
                                  QLatin1Char('\n') + UnitNames(*category).chopped(1));
            }
            rows[i] = match.row;
        }
        resolved = {category, rows[0], rows[1]};
    } else {
        int status = kExitUsage;
        const std::optional<Resolved> found = ResolveCategory(from, to, status);
        if (!found) {
            return status;
        }
        resolved = *found;
    }
    // The separator comes from the system locale, and QuantityAsTyped brings the typed quantity
    // into the form that the engine parses with it.
    convert::ConversionEngine engine;
    const QChar separator = SystemDecimalSeparator();
    AppError error;
    const std::optional<double> result =
        engine.ConvertRows(*resolved.category, resolved.fromRow, resolved.toRow,
                           QuantityAsTyped(quantity, separator), rounding, separator, error);
    // On failure nothing goes to stdout: the error text goes to stderr and the exit status tells
    // the failure apart from a usage error.
    if (!result) {
        Print(stderr, ErrorText(error, u"\n") + QLatin1Char('\n'));
        return kExitConversionFailed;
    }
    Print(stdout, FormatNumber(*result, separator) + QLatin1Char('\n'));
    return kExitOk;
}

// Without an ID, prints one line per category with id, display name and unit count, separated by
// tabs; with one ID, prints that category's units.
int List(const QStringList& positional) {
    if (positional.size() > 1) {
        return UsageError(Text::tr("--list принимает не больше одного ID."));
    }
    QString text;
    if (positional.isEmpty()) {
        for (const Category* category : convert::MenuOrder()) {
            text += QString::fromUtf16(category->id) + QLatin1Char('\t') +
                    convert::DisplayName(*category) + QLatin1Char('\t') +
                    QString::number(category->unitCount()) + QLatin1Char('\n');
        }
    } else {
        const Category* category = convert::MatchCategory(positional.front());
        if (category == nullptr) {
            return UnknownCategory(positional.front());
        }
        // Name, symbols, and the usual names refused for a size that differs, a tab
        // between them; a line ends after its last field that is not empty.
        for (int row = 0; row < category->unitCount(); ++row) {
            const convert::UnitNaming& naming = category->unitNaming(row);
            QStringList fields{convert::UnitDisplayName(*category, row)};
            QStringList symbols;
            for (const QStringView symbol : convert::NameEntries(naming.symbols)) {
                symbols << symbol.toString();
            }
            fields << symbols.join(QStringLiteral(", "));
            QStringList refused;
            for (const QStringView name : convert::NameEntries(naming.refused)) {
                refused << name.toString();
            }
            if (!refused.isEmpty()) {
                fields << Text::tr("не принимаются %1: размер отличается от сегодняшнего "
                                   "определения")
                              .arg(refused.join(QStringLiteral(", ")));
            }
            // Drops only the trailing empty fields and never the name: a unit with refused names
            // but no symbols keeps its empty symbols field, so the refused text stays in the third
            // column.
            while (fields.size() > 1 && fields.back().isEmpty()) {
                fields.removeLast();
            }
            text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
        }
    }
    Print(stdout, text);
    return kExitOk;
}

// Ends the run: standard output is flushed, and a failure to write it turns `status`
// into a write failure.
int Finish(int status) {
    // Output from Print may still sit in the stdio buffer; a failure to flush it is recorded the
    // same way as earlier write errors, so StdoutError sees them all.
    if (std::fflush(stdout) != 0) {
        NoteStdoutError(errno);
    }
    const int stdoutError = StdoutError();
    if (stdoutError == 0) {
        return status;
    }
    // A reader that went away wants nothing more; there is no one to tell.
    if (stdoutError != EPIPE) {
        Print(stderr, Text::tr("Ошибка записи в стандартный вывод: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(stdoutError))) +
                          QLatin1Char('\n'));
    }
    return kExitWriteFailed;
}

// "-5" counts as a quantity rather than an option; the check below 0x80 limits this to ASCII
// digits, since isDigit also accepts digits of other scripts.
bool LooksLikeNegativeNumber(const QString& argument) {
    return argument.size() > 1 && argument[0] == QLatin1Char('-') && argument[1].isDigit() &&
           argument[1].unicode() < 0x80;
}

int Run(const QStringList& arguments) {
    enum class Mode { Convert, Batch, List, Help, Version };
    std::optional<Mode> mode;
    std::optional<bool> roundFlag;
    QString categoryId; // null when not given
    QStringList positional;
    int modeOptions = 0;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Everything after "--" is positional, even words that start with '-'.
        if (argument == u"--") {
            positional += arguments.mid(i + 1);
            break;
        }
        // A lone "-" and anything not starting with '-' are positional words.
        if (!argument.startsWith(QLatin1Char('-')) || argument == u"-" ||
            LooksLikeNegativeNumber(argument)) {
            positional << argument;
        } else if (argument == u"--round" || argument == u"--no-round") {
            const bool round = argument == u"--round";
            // Repeating the same rounding flag is accepted; only a flag that contradicts an
            // earlier one is an error.
            if (roundFlag && *roundFlag != round) {
                return UsageError(Text::tr("--round и --no-round исключают друг друга."));
            }
            roundFlag = round;
        } else if (argument == u"--category" || argument.startsWith(u"--category=")) {
            if (!categoryId.isNull()) {
                return UsageError(Text::tr("--category указан дважды."));
            }
            if (argument == u"--category") {
                if (i + 1 >= arguments.size()) {
                    return UsageError(Text::tr("После --category нужен ID категории."));
                }
                // The next argument is taken as the id even when it starts with '-'.
                categoryId = arguments[++i];
            } else {
                // Skips the 11 characters of "--category=".
                categoryId = argument.mid(11);
            }
        } else if (argument == u"--batch" || argument == u"--list" || argument == u"--help" ||
                   argument == u"-h" || argument == u"--version" || argument == u"-V") {
            // Every mode option is counted, so even "--list --list" is rejected below; mode holds
            // the last one seen.
            ++modeOptions;
            mode = argument == u"--batch"                       ? Mode::Batch
                   : argument == u"--list"                      ? Mode::List
                   : argument == u"--help" || argument == u"-h" ? Mode::Help
                                                                : Mode::Version;
        } else {
            return UsageError(Text::tr("Неизвестный параметр: %1").arg(argument));
        }
    }
    if (modeOptions > 1) {
        return UsageError(Text::tr("--batch, --list, --help и --version исключают друг друга."));
    }
    const Mode chosen = mode.value_or(Mode::Convert);
    // True when neither a rounding flag nor a category was given; help, version and list require
    // this.
    const bool onlyMode = !roundFlag && categoryId.isNull();

    switch (chosen) {
    case Mode::Help:
        // Help and version also refuse positional words, while list accepts one word as its ID.
        if (!onlyMode || !positional.isEmpty()) {
            return UsageError(
                Text::tr("%1 не сочетается с другими параметрами.").arg(u"--help"_qs));
        }
        Print(stdout, Text::tr(kUsage) + Text::tr(kHelp));
        return kExitOk;
    case Mode::Version:
        if (!onlyMode || !positional.isEmpty()) {
            return UsageError(
                Text::tr("%1 не сочетается с другими параметрами.").arg(u"--version"_qs));
        }
        Print(stdout, QStringLiteral("unitconverter-cli %1\n").arg(QLatin1String(version::kText)));
        return kExitOk;
    case Mode::List:
        if (!onlyMode) {
            return UsageError(
                Text::tr("%1 не сочетается с другими параметрами.").arg(u"--list"_qs));
        }
        return List(positional);
    case Mode::Batch: {
        // Batch accepts a rounding flag but nothing else: the category and the quantities come
        // with each input line.
        if (!categoryId.isNull() || !positional.isEmpty()) {
            return UsageError(Text::tr("--batch читает всё со стандартного ввода."));
        }
        // The stored preference is read once for the whole batch.
        const convert::FixedRounding rounding(
            roundFlag.value_or(stored::StoredRounding().RoundResults()));
        return RunBatch(rounding);
    }
    case Mode::Convert:
        break;
    }
    // Conversion without a mode option needs exactly QUANTITY FROM TO.
    if (positional.size() != 3) {
        return UsageError(Text::tr("Нужны три аргумента: КОЛИЧЕСТВО ИЗ В."));
    }
    // Both preferences are built, but fixed is used only when a flag was given; otherwise the
    // stored setting is read through stored, and fixed's default of true is never used.
    const stored::StoredRounding stored;
    const convert::FixedRounding fixed(roundFlag.value_or(true));
    const convert::RoundingPreference& rounding =
        roundFlag ? static_cast<const convert::RoundingPreference&>(fixed) : stored;
    // Reorders the positional QUANTITY FROM TO into ConvertOnce's order: category, from, to,
    // quantity.
    return ConvertOnce(categoryId, positional[1], positional[2], positional[0], rounding);
}

} // namespace

// The stdout error is cleared first, so only write failures from this run reach Finish.
int RunCommandLine(const QStringList& arguments) {
    ClearStdoutError();
    return Finish(Run(arguments));
}

} // namespace uc::cli
