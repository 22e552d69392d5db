/*
 * Reads a source file as UTF-8 and splits its text into records of cells, each record tagged with
 * the line on which it starts. Quoted cells may hold commas, doubled quotes and line breaks, and
 * every break inside them becomes "\r\n". Faults throw SourceError with the file and line, so
 * callers can report "file:line: message".
 */
#include "Csv.h"

#include <QFile>

namespace platform {

// The full text reads, for example, "a.csv:3: text after a closing quote", while message() keeps
// only the last part.
SourceError::SourceError(const QString& file, int line, const QString& what)
    : std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what).toStdString()),
      m_file(file), m_line(line), m_message(what) {}

std::vector<CsvRecord> readCsv(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw SourceError(file, 0, QStringLiteral("cannot read the file"));
    QString text = QString::fromUtf8(f.readAll());
    // Drops a leading byte order mark so the first header name compares equal to a column name.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return parseCsv(text, file);
}

std::vector<CsvRecord> parseCsv(const QString& text, const QString& fileForErrors) {
    std::vector<CsvRecord> out;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        CsvRecord rec;
        rec.line = line;
        // An empty line ends nothing and is skipped.
        if (text[i] == QLatin1Char('\n') || (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))) {
            i += text[i] == QLatin1Char('\r') ? 2 : 1;
            ++line;
            continue;
        }
        bool endOfRecord = false;
        while (!endOfRecord) {
            CsvCell cell;
            if (i < n && text[i] == QLatin1Char('"')) {
                cell.quoted = true;
                ++i;
                const int startLine = line;
                bool closed = false;
                while (i < n) {
                    const QChar c = text[i];
                    if (c == QLatin1Char('"')) {
                        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                            cell.text += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // A CRLF inside quotes counts as one break, so the line count rises once, not
                    // twice.
                    if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
                    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                        cell.text += QStringLiteral("\r\n");
                        ++line;
                        ++i;
                        continue;
                    }
                    cell.text += c;
                    ++i;
                }
                // Reports the line where the quote opened, which may lie several lines before the
                // end of the text.
                if (!closed) throw SourceError(fileForErrors, startLine, QStringLiteral("a quoted cell is not closed"));
                // After a closing quote only a comma, a line break or the end of the text may
                // follow.
                if (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
                    throw SourceError(fileForErrors, line, QStringLiteral("text after a closing quote"));
            } else {
                while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r')) {
                    if (text[i] == QLatin1Char('"'))
                        throw SourceError(fileForErrors, line, QStringLiteral("a quote inside an unquoted cell"));
                    cell.text += text[i];
                    ++i;
                }
            }
            rec.cells.push_back(cell);
            if (i >= n) {
                endOfRecord = true;
            } else if (text[i] == QLatin1Char(',')) {
                ++i;
                // A comma at the very end of the text adds a final empty cell (Null). For example,
                // "a," yields two cells; without this step the loop would stop after one.
                if (i >= n) rec.cells.push_back(CsvCell{});
            } else {
                if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
                ++i;
                ++line;
                endOfRecord = true;
            }
        }
        out.push_back(std::move(rec));
    }
    return out;
}

}  // namespace platform
