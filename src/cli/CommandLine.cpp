#include "cli/CommandLine.h"

#include "BatchRun_p.h"
#include "Output_p.h"

#include "convert/Catalog.h"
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

constexpr char kUsage[] =
    "Использование:\n"
    "  unitconverter-cli [--round | --no-round] [--category ID] КОЛИЧЕСТВО ИЗ В\n"
    "  unitconverter-cli [--round | --no-round] --batch\n"
    "  unitconverter-cli --list [ID]\n"
    "  unitconverter-cli -h | --help | -V | --version\n";

constexpr char kHelp[] =
    "\n"
    "Переводит количество из одной единицы в другую тем же способом, что и окно\n"
    "программы: число в формате вашей локали, до 15 значащих цифр, округление до\n"
    "четырёх знаков по сохранённой настройке RoundResult (температура не округляется).\n"
    "В количестве, как и в окне, десятичный разделитель — точка или запятая.\n"
    "\n"
    "  --round, --no-round  округлять или не округлять, что бы ни было сохранено\n"
    "  --category ID        категория (mtLenght, mtWeight, ...); без неё берётся та,\n"
    "                       в таблице которой есть обе единицы\n"
    "  --batch              читать строки ID<TAB>КОЛИЧЕСТВО<TAB>ИЗ<TAB>В со стандартного\n"
    "                       ввода и писать по строке результата на каждую\n"
    "  --list [ID]          перечислить категории или единицы категории\n"
    "  --                   конец параметров\n"
    "\n"
    "Код выхода: 0 — всё переведено, 1 — ошибка перевода, чтения или записи, 2 — ошибка\n"
    "в вызове.\n";

int UsageError(const QString& message) {
    Print(stderr, message + QLatin1Char('\n'));
    std::fputs(kUsage, stderr);
    return kExitUsage;
}

QString Quoted(const QString& text) {
    return QStringLiteral("«") + text + QStringLiteral("»");
}

QString CategoryIds() {
    QStringList ids;
    for (const Category* category : convert::MenuOrder()) {
        ids << QString::fromUtf16(category->id);
    }
    return ids.join(QStringLiteral(", "));
}

QString UnitNames(const Category& category) {
    QString text;
    for (int row = 0; row < category.unitCount(); ++row) {
        text += QStringLiteral("  ") + category.unitName(row).toString() + QLatin1Char('\n');
    }
    return text;
}

const Category* FindCategoryOrNull(const QString& id) {
    return convert::FindCategory(id);
}

int UnknownCategory(const QString& id) {
    return UsageError(QStringLiteral("Неизвестная категория: ") + Quoted(id) +
                      QStringLiteral(". Допустимые идентификаторы: ") + CategoryIds() +
                      QLatin1Char('.'));
}

// The category for a pair of unit names, or the usage error that explains why there
// is none.
std::optional<const Category*> ResolveCategory(const QString& from, const QString& to,
                                               int& exitStatus) {
    QList<const Category*> both;
    QList<const Category*> either;
    for (const Category* category : convert::MenuOrder()) {
        const bool hasFrom = category->findUnit(from) >= 0;
        const bool hasTo = category->findUnit(to) >= 0;
        if (hasFrom && hasTo) {
            both << category;
        } else if (hasFrom || hasTo) {
            either << category;
        }
    }
    if (both.size() == 1) {
        return both.front();
    }
    if (both.size() > 1) {
        QStringList ids;
        for (const Category* category : both) {
            ids << QString::fromUtf16(category->id);
        }
        exitStatus =
            UsageError(QStringLiteral("Единицы ") + Quoted(from) + QStringLiteral(" и ") +
                       Quoted(to) + QStringLiteral(" есть в нескольких категориях: ") +
                       ids.join(QStringLiteral(", ")) + QStringLiteral(". Укажите --category ID."));
        return std::nullopt;
    }
    if (either.isEmpty()) {
        // Every table would be kilobytes of names; the way to them is shorter.
        exitStatus = UsageError(QStringLiteral("Ни в одной категории нет единиц ") + Quoted(from) +
                                QStringLiteral(" и ") + Quoted(to) +
                                QStringLiteral(". Единицы категории перечисляет "
                                               "unitconverter-cli --list ID, где ID — один из: ") +
                                CategoryIds() + QLatin1Char('.'));
        return std::nullopt;
    }
    QString message = QStringLiteral("Нет категории, в которой есть обе единицы ") + Quoted(from) +
                      QStringLiteral(" и ") + Quoted(to) + QStringLiteral(". Допустимые имена:\n");
    for (const Category* category : either) {
        message += QString::fromUtf16(category->id) + QStringLiteral(":\n") + UnitNames(*category);
    }
    message.chop(1);
    exitStatus = UsageError(message);
    return std::nullopt;
}

// The arguments come in the engine's order (ConversionEngine::Convert); a null
// `categoryId` lets the unit names choose the category.
int ConvertOnce(const QString& categoryId, const QString& from, const QString& to,
                const QString& quantity, const convert::RoundingPreference& rounding) {
    const Category* category = nullptr;
    if (!categoryId.isNull()) {
        category = FindCategoryOrNull(categoryId);
        if (category == nullptr) {
            return UnknownCategory(categoryId);
        }
        for (const QString& name : {from, to}) {
            if (category->findUnit(name) < 0) {
                return UsageError(QStringLiteral("В категории ") + categoryId +
                                  QStringLiteral(" нет единицы ") + Quoted(name) +
                                  QStringLiteral(". Допустимые имена:\n") +
                                  UnitNames(*category).chopped(1));
            }
        }
    } else {
        int status = kExitUsage;
        const std::optional<const Category*> resolved = ResolveCategory(from, to, status);
        if (!resolved) {
            return status;
        }
        category = *resolved;
    }
    convert::ConversionEngine engine;
    const QChar separator = SystemDecimalSeparator();
    const convert::ConversionOutcome outcome = engine.Convert(
        *category, from, to, QuantityAsTyped(quantity, separator), rounding, separator);
    if (outcome.kind != convert::ConversionOutcome::Kind::Result) {
        Print(stderr, ErrorText(outcome.error, u"\n") + QLatin1Char('\n'));
        return kExitConversionFailed;
    }
    Print(stdout, outcome.text + QLatin1Char('\n'));
    return kExitOk;
}

int List(const QStringList& positional) {
    if (positional.size() > 1) {
        return UsageError(QStringLiteral("--list принимает не больше одного ID."));
    }
    QString text;
    if (positional.isEmpty()) {
        for (const Category* category : convert::MenuOrder()) {
            text += QString::fromUtf16(category->id) + QLatin1Char('\t') +
                    QString::fromUtf16(category->menuCaption) + QLatin1Char('\t') +
                    QString::number(category->unitCount()) + QLatin1Char('\n');
        }
    } else {
        const Category* category = FindCategoryOrNull(positional.front());
        if (category == nullptr) {
            return UnknownCategory(positional.front());
        }
        for (int row = 0; row < category->unitCount(); ++row) {
            text += category->unitName(row).toString() + QLatin1Char('\n');
        }
    }
    Print(stdout, text);
    return kExitOk;
}

// Ends the run: standard output is flushed, and a failure to write it turns `status`
// into a write failure.
int Finish(int status) {
    if (std::fflush(stdout) != 0) {
        NoteStdoutError(errno);
    }
    const int stdoutError = StdoutError();
    if (stdoutError == 0) {
        return status;
    }
    // A reader that went away wants nothing more; there is no one to tell.
    if (stdoutError != EPIPE) {
        Print(stderr, QStringLiteral("Ошибка записи в стандартный вывод: ") +
                          QString::fromLocal8Bit(std::strerror(stdoutError)) + QLatin1Char('\n'));
    }
    return kExitWriteFailed;
}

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
        if (argument == u"--") {
            positional += arguments.mid(i + 1);
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == u"-" ||
            LooksLikeNegativeNumber(argument)) {
            positional << argument;
        } else if (argument == u"--round" || argument == u"--no-round") {
            const bool round = argument == u"--round";
            if (roundFlag && *roundFlag != round) {
                return UsageError(QStringLiteral("--round и --no-round исключают друг друга."));
            }
            roundFlag = round;
        } else if (argument == u"--category" || argument.startsWith(u"--category=")) {
            if (!categoryId.isNull()) {
                return UsageError(QStringLiteral("--category указан дважды."));
            }
            if (argument == u"--category") {
                if (i + 1 >= arguments.size()) {
                    return UsageError(QStringLiteral("После --category нужен ID категории."));
                }
                categoryId = arguments[++i];
            } else {
                categoryId = argument.mid(11);
            }
        } else if (argument == u"--batch" || argument == u"--list" || argument == u"--help" ||
                   argument == u"-h" || argument == u"--version" || argument == u"-V") {
            ++modeOptions;
            mode = argument == u"--batch"                       ? Mode::Batch
                   : argument == u"--list"                      ? Mode::List
                   : argument == u"--help" || argument == u"-h" ? Mode::Help
                                                                : Mode::Version;
        } else {
            return UsageError(QStringLiteral("Неизвестный параметр: ") + argument);
        }
    }
    if (modeOptions > 1) {
        return UsageError(
            QStringLiteral("--batch, --list, --help и --version исключают друг друга."));
    }
    const Mode chosen = mode.value_or(Mode::Convert);
    const bool onlyMode = !roundFlag && categoryId.isNull();

    switch (chosen) {
    case Mode::Help:
        if (!onlyMode || !positional.isEmpty()) {
            return UsageError(QStringLiteral("--help не сочетается с другими параметрами."));
        }
        PrintBytes(stdout, kUsage);
        PrintBytes(stdout, kHelp);
        return kExitOk;
    case Mode::Version:
        if (!onlyMode || !positional.isEmpty()) {
            return UsageError(QStringLiteral("--version не сочетается с другими параметрами."));
        }
        Print(stdout, QStringLiteral("unitconverter-cli %1\n").arg(QLatin1String(version::kText)));
        return kExitOk;
    case Mode::List:
        if (!onlyMode) {
            return UsageError(QStringLiteral("--list не сочетается с другими параметрами."));
        }
        return List(positional);
    case Mode::Batch: {
        if (!categoryId.isNull() || !positional.isEmpty()) {
            return UsageError(QStringLiteral("--batch читает всё со стандартного ввода."));
        }
        // The stored preference is read once for the whole batch.
        const convert::FixedRounding rounding(
            roundFlag.value_or(stored::StoredRounding().RoundResults()));
        return RunBatch(rounding);
    }
    case Mode::Convert:
        break;
    }
    if (positional.size() != 3) {
        return UsageError(QStringLiteral("Нужны три аргумента: КОЛИЧЕСТВО ИЗ В."));
    }
    const stored::StoredRounding stored;
    const convert::FixedRounding fixed(roundFlag.value_or(true));
    const convert::RoundingPreference& rounding =
        roundFlag ? static_cast<const convert::RoundingPreference&>(fixed) : stored;
    return ConvertOnce(categoryId, positional[1], positional[2], positional[0], rounding);
}

} // namespace

int RunCommandLine(const QStringList& arguments) {
    ClearStdoutError();
    return Finish(Run(arguments));
}

} // namespace uc::cli
