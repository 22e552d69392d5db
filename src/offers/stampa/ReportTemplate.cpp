/*
 * Reads a template file as UTF-8, rejects an empty or cut-short file, and parses it into the
 * directives, the body node tree, the footer and the label keys. The parse runs in a fixed order:
 * readDirectives scans the whole text for the meta directives first, because parseBody recognises
 * row-list sections only by the list names that pass recorded. A Parser for each included file
 * inherits those names and hands its label keys back to its parent. parse then pulls the top-level
 * footer out of the body and checks every alias against the records in scope. The ReportError
 * constructors are defined here too.
 */
#include "ReportTemplate.h"

#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace stampa {

namespace {

// A bare name: a letter or underscore, then letters, digits or underscores. The static local is
// compiled once and shared by every parse.
const QRegularExpression& identifier() {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re;
}

// An archive of the data folder: a plain file name, never a path.
const QRegularExpression& archiveName() {
    // The first character cannot be a dot or a space, no slash or backslash is allowed anywhere,
    // and the ".mdb" suffix matches in any case; parseCatalogue also rejects "..".
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_ .-]*\\.mdb$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// "&amp;" is decoded last so that an escaped entity stays one: "&amp;lt;" passes the earlier
// replacements unchanged and ends as "&lt;", not "<".
QString decodeEntities(QString s) {
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

// A missing path and a directory both throw TemplateMissing with the full path.
QString readText(const QString& path) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) throw ReportError(ReportError::TemplateMissing, path);
    const QByteArray bytes = f.readAll();
    // Templates are UTF-8 text: NUL bytes or bytes that are not UTF-8 are a damaged file (a failed
    // copy, another file under its name), which would otherwise be printed as garbage.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The whole file is decoded before hasError is read. NUL is valid UTF-8, so it needs its own
    // test.
    QString text = utf8(bytes);
    if (bytes.contains('\0') || utf8.hasError())
        throw ReportError(ReportError::TemplateDamaged, QStringLiteral("%1: not a text file").arg(QFileInfo(path).fileName()));
    return text;
}

// Holds only a reference to the text, so the text must outlive the parser; include keeps its
// file's text in a local for as long as the sub-parser runs.
class Parser {
public:
    Parser(const QString& text, const QString& name, const QString& folder, int depth = 0)
        : m_text(text), m_name(name), m_folder(folder), m_depth(depth) {}

    // Messages read "name, line N: what". Every check goes through here, so any error ends the
    // whole parse.
    [[noreturn]] void fail(int line, const QString& what) const {
        throw ReportError(ReportError::TemplateInvalid, QStringLiteral("%1, line %2: %3").arg(m_name).arg(line).arg(what));
    }

    // The line of an offset: the newlines before it, counted on from the last offset asked (the
    // parser asks in order), not from the start of the text at every marker.
    int lineAt(qsizetype offset) const {
        // Offsets past either end are clamped. Asking for an offset before the cached one restarts
        // the count from the top, which happens when parseBody begins at offset 0 after
        // readDirectives. Example: asking for 10, then 40, counts only the newlines in [10, 40).
        offset = std::clamp(offset, qsizetype(0), m_text.size());
        if (offset < m_lineOffset) {
            m_lineOffset = 0;
            m_line = 1;
        }
        m_line += int(QStringView(m_text).sliced(m_lineOffset, offset - m_lineOffset).count(QLatin1Char('\n')));
        m_lineOffset = offset;
        return m_line;
    }

    // Directives are read in text order, so a catalogue can key on the position or on a catalogue
    // only when that directive comes earlier. A later "posizione" replaces an earlier one, and
    // unknown meta names are ignored. The scan covers the whole text, including included-file
    // markers and comments.
    void readDirectives(QString& position, std::vector<CatalogueLookup>& catalogues, std::vector<RowList>& rowLists) {
        std::vector<int> listLines;
        static const QRegularExpression meta(
            QStringLiteral("<meta\\s+name\\s*=\\s*\"([^\"]*)\"\\s+content\\s*=\\s*\"([^\"]*)\"\\s*/?>"),
            QRegularExpression::CaseInsensitiveOption);
        auto it = meta.globalMatch(m_text);
        while (it.hasNext()) {
            const auto m = it.next();
            const int line = lineAt(m.capturedStart());
            // Meta names match in any case; the content has its HTML entities decoded before it is
            // checked.
            const QString key = m.captured(1).trimmed().toLower();
            const QString content = decodeEntities(m.captured(2)).trimmed();
            if (key == QLatin1String("posizione")) {
                if (!identifier().match(content).hasMatch()) fail(line, QStringLiteral("position table \"%1\" is not a table name").arg(content));
                position = content;
            } else if (key == QLatin1String("catalogo")) {
                catalogues.push_back(parseCatalogue(content, line, position, catalogues));
            } else if (key == QLatin1String("righe")) {
                rowLists.push_back(parseRowList(content, line));
                listLines.push_back(line);
            }
        }
        // A list's name opens its section and names its rows' fields: it must be no other name.
        QStringList taken{QStringLiteral("Offerte"), QStringLiteral("Default"), QStringLiteral("Prodotto"),
                          QStringLiteral("Totali"), QLatin1String(ReportTemplate::kAccessoryList),
                          QLatin1String(ReportTemplate::kAccessoryAlias), QLatin1String(ReportTemplate::kFooter),
                          QLatin1String(ReportTemplate::kPageAlias)};
        if (!position.isEmpty()) taken << position;
        for (const auto& c : catalogues) taken << c.alias;
        // listLines runs parallel to rowLists so each clash is reported on its own directive's
        // line. Lists are checked after all directives, so a list also clashes with a catalogue
        // alias declared below it.
        for (size_t i = 0; i < rowLists.size(); ++i) {
            if (taken.contains(rowLists[i].alias, Qt::CaseInsensitive))
                fail(listLines[i], QStringLiteral("alias \"%1\" used twice").arg(rowLists[i].alias));
            taken << rowLists[i].alias;
            // m_lists keeps the directive's spelling; listNamed returns it for a section name
            // written in another case.
            m_lists << rowLists[i].alias;
        }
    }

    // Needs three or four bare names. "Circuiti CircuitiCNDAria Offerta NCircuito" gives alias,
    // table, offer column and order column; with three names the order column stays empty.
    RowList parseRowList(const QString& content, int line) {
        const QStringList parts = content.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (parts.size() < 3 || parts.size() > 4)
            fail(line, QStringLiteral("row list directive needs: alias table offer-column [order-column]"));
        for (const QString& p : parts)
            if (!identifier().match(p).hasMatch()) fail(line, QStringLiteral("\"%1\" is not a name").arg(p));
        return {parts[0], parts[1], parts[2], parts.size() > 3 ? parts[3] : QString()};
    }

    // Lets an included file's parser recognise the row lists its parent declared.
    void setLists(const QStringList& lists) { m_lists = lists; }

    // The row list of that name as its directive spells it; empty when there is none.
    QString listNamed(const QString& name) const {
        for (const QString& l : m_lists)
            if (l.compare(name, Qt::CaseInsensitive) == 0) return l;
        return {};
    }

    // The key must come from Offerte, the position or a catalogue declared before this one, so
    // catalogues chain in directive order. The regular expression is everything after the fourth
    // word, re-joined with single spaces, and it needs at least one capture group.
    CatalogueLookup parseCatalogue(const QString& content, int line, const QString& position,
                                   const std::vector<CatalogueLookup>& before) {
        const QStringList parts = content.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (parts.size() < 4)
            fail(line, QStringLiteral("catalogue directive needs: alias archive table key [regex]"));
        CatalogueLookup c;
        c.alias = parts[0];
        c.archive = parts[1];
        c.table = parts[2];
        if (!identifier().match(c.alias).hasMatch()) fail(line, QStringLiteral("\"%1\" is not an alias").arg(c.alias));
        if (!archiveName().match(c.archive).hasMatch() || c.archive.contains(QLatin1String("..")))
            fail(line, QStringLiteral("\"%1\" is not an archive of the data folder").arg(c.archive));
        if (!identifier().match(c.table).hasMatch()) fail(line, QStringLiteral("\"%1\" is not a table name").arg(c.table));
        if (!splitField(parts[3], &c.key)) fail(line, QStringLiteral("\"%1\" is not a column reference").arg(parts[3]));
        QStringList keyAliases{QStringLiteral("Offerte")};
        if (!position.isEmpty()) keyAliases << position;
        for (const auto& b : before) keyAliases << b.alias;
        if (!keyAliases.contains(c.key.alias, Qt::CaseInsensitive))
            fail(line, QStringLiteral("the key of \"%1\" must come from the offer, the position or an earlier catalogue").arg(c.alias));
        if (parts.size() > 4) {
            c.extract = parts.mid(4).join(QLatin1Char(' '));
            const QRegularExpression re(c.extract);
            if (!re.isValid() || re.captureCount() < 1)
                fail(line, QStringLiteral("\"%1\" is not a regular expression with a capture").arg(c.extract));
        }
        for (const auto& b : before)
            if (b.alias.compare(c.alias, Qt::CaseInsensitive) == 0) fail(line, QStringLiteral("alias \"%1\" used twice").arg(c.alias));
        return c;
    }

    // Splits at the first dot: "A.b.c" gives alias "A" and column "b.c". A missing or leading dot
    // fails. The alias must be a bare name; the column only has to be non-empty.
    static bool splitField(const QString& ref, FieldRef* out) {
        const qsizetype dot = ref.indexOf(QLatin1Char('.'));
        if (dot <= 0) return false;
        out->alias = ref.left(dot).trimmed();
        out->column = ref.mid(dot + 1).trimmed();
        return identifier().match(out->alias).hasMatch() && !out->column.isEmpty();
    }

    // Builds the node tree of the whole text; sections must close in order.
    std::vector<TemplateNode> parseBody() {
        struct Open {
            TemplateNode node;
            QString name;
        };
        std::vector<Open> stack;
        std::vector<TemplateNode> top;
        auto current = [&]() -> std::vector<TemplateNode>& { return stack.empty() ? top : stack.back().node.children; };

        qsizetype pos = 0;
        while (pos < m_text.size()) {
            // A stray "}}" with no "{{" before it is kept as plain HTML.
            const qsizetype open = m_text.indexOf(QLatin1String("{{"), pos);
            const qsizetype literalEnd = open < 0 ? m_text.size() : open;
            if (literalEnd > pos) {
                TemplateNode n;
                n.type = TemplateNode::Html;
                n.text = m_text.mid(pos, literalEnd - pos);
                n.line = lineAt(pos);
                current().push_back(std::move(n));
            }
            if (open < 0) break;
            const int line = lineAt(open);
            // A marker ends at the first "}}" after its "{{", so a marker cannot contain "}}".
            const qsizetype close = m_text.indexOf(QLatin1String("}}"), open + 2);
            if (close < 0) fail(line, QStringLiteral("marker without closing braces"));
            const QString inner = m_text.mid(open + 2, close - open - 2).trimmed();
            pos = close + 2;
            if (inner.isEmpty()) fail(line, QStringLiteral("empty marker"));

            const QChar lead = inner.at(0);
            // Comment markers produce no node.
            if (lead == QLatin1Char('!')) continue;
            if (lead == QLatin1Char('>')) {
                // The included file's nodes are spliced in where the marker stands. Its sub-parser
                // fails on any section left open, so sections cannot span files.
                for (auto& n : include(inner.mid(1).trimmed(), line)) current().push_back(std::move(n));
                continue;
            }
            if (lead == QLatin1Char('#') || lead == QLatin1Char('^')) {
                const QString name = inner.mid(1).trimmed();
                TemplateNode n;
                n.type = lead == QLatin1Char('#') ? TemplateNode::Section : TemplateNode::Inverted;
                n.line = line;
                // Precedence: a dotted name is a column section, then the accessory list, then a
                // declared row list, then the footer. "^Piede" is not a footer and falls through
                // to the unknown-section error.
                if (name.contains(QLatin1Char('.'))) {
                    if (!splitField(name, &n.field)) fail(line, QStringLiteral("\"%1\" is not a column reference").arg(name));
                } else if (name.compare(QLatin1String(ReportTemplate::kAccessoryList), Qt::CaseInsensitive) == 0) {
                    n.list = QLatin1String(ReportTemplate::kAccessoryList);
                } else if (const QString list = listNamed(name); !list.isEmpty()) {
                    n.list = list;
                } else if (name.compare(QLatin1String(ReportTemplate::kFooter), Qt::CaseInsensitive) == 0 &&
                           n.type == TemplateNode::Section) {
                    // The stack holds only this file's open sections, so the footer must stand at
                    // the top level of the file being parsed.
                    if (!stack.empty()) fail(line, QStringLiteral("the footer section must stand outside every other section"));
                    n.list = QLatin1String(ReportTemplate::kFooter);
                } else {
                    fail(line, QStringLiteral("unknown section \"%1\"").arg(name));
                }
                // The name is kept as written so the closing marker can be matched against it,
                // ignoring case.
                stack.push_back({std::move(n), name});
                continue;
            }
            if (lead == QLatin1Char('/')) {
                const QString name = inner.mid(1).trimmed();
                if (stack.empty()) fail(line, QStringLiteral("\"%1\" closes no open section").arg(name));
                // Only the innermost open section can be closed; a mismatch reports the line where
                // that section opened.
                if (stack.back().name.compare(name, Qt::CaseInsensitive) != 0)
                    fail(line, QStringLiteral("\"%1\" closes the section \"%2\" opened on line %3")
                                   .arg(name, stack.back().name).arg(stack.back().node.line));
                TemplateNode done = std::move(stack.back().node);
                stack.pop_back();
                current().push_back(std::move(done));
                continue;
            }
            TemplateNode n;
            n.line = line;
            // "T:" keys are collected once each, in order of first use.
            if (inner.startsWith(QLatin1String("T:"), Qt::CaseInsensitive)) {
                n.type = TemplateNode::Label;
                n.text = inner.mid(2).trimmed();
                if (n.text.isEmpty()) fail(line, QStringLiteral("text marker without a key"));
                if (!m_labels.contains(n.text)) m_labels << n.text;
            } else if (inner.startsWith(QLatin1String("img:"), Qt::CaseInsensitive)) {
                n.type = TemplateNode::Image;
                if (!splitField(inner.mid(4).trimmed(), &n.field)) fail(line, QStringLiteral("\"%1\" is not a picture column").arg(inner));
            } else {
                n.type = TemplateNode::Field;
                // Text after the first '|' is the pattern, and a '/' before the bar gives the
                // divisor. "Righe.PCond/1000|0.0" gives pattern "0.0", divisor 1000 and reference
                // "Righe.PCond". The test !(divisor > 0) rejects zero, negatives and NaN.
                const qsizetype bar = inner.indexOf(QLatin1Char('|'));
                QString ref = bar < 0 ? inner : inner.left(bar);
                if (bar >= 0) n.pattern = inner.mid(bar + 1).trimmed();
                if (const qsizetype slash = ref.indexOf(QLatin1Char('/')); slash >= 0) {
                    bool ok = false;
                    n.divisor = ref.mid(slash + 1).trimmed().toDouble(&ok);
                    if (!ok || !(n.divisor > 0)) fail(line, QStringLiteral("\"%1\" is not a column divided by a number").arg(inner));
                    ref = ref.left(slash);
                }
                if (!splitField(ref, &n.field)) fail(line, QStringLiteral("\"%1\" is not a column reference").arg(inner));
            }
            current().push_back(std::move(n));
        }
        // Of several unclosed sections, the innermost is reported, at its opening line.
        if (!stack.empty()) fail(stack.back().node.line, QStringLiteral("section \"%1\" is never closed").arg(stack.back().name));
        return top;
    }

    // Every alias must name a record of the data sheet; the record of a repeated line only inside
    // its section ("Accessorio" inside the accessory list, a row list's alias inside its own),
    // "Pagina" only inside the footer.
    void checkAliases(const std::vector<TemplateNode>& nodes, const QStringList& known) {
        for (const auto& n : nodes) {
            const bool usesField = n.type == TemplateNode::Field || n.type == TemplateNode::Image ||
                                   ((n.type == TemplateNode::Section || n.type == TemplateNode::Inverted) && n.list.isEmpty());
            if (usesField && !known.contains(n.field.alias, Qt::CaseInsensitive))
                fail(n.line, QStringLiteral("unknown record \"%1\"").arg(n.field.alias));
            QStringList inner = known;
            if (n.type == TemplateNode::Section) {
                if (n.list == QLatin1String(ReportTemplate::kAccessoryList)) inner << QLatin1String(ReportTemplate::kAccessoryAlias);
                else if (n.list == QLatin1String(ReportTemplate::kFooter)) inner << QLatin1String(ReportTemplate::kPageAlias);
                else if (!n.list.isEmpty()) inner << n.list;
            }
            checkAliases(n.children, inner);
        }
    }

    QStringList labels() const { return m_labels; }

private:
    // The nodes of a file of the template's folder; its sections must close inside it.
    std::vector<TemplateNode> include(const QString& file, int line) {
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_ .-]*$"));
        if (!plainName.match(file).hasMatch() || file.contains(QLatin1String("..")))
            fail(line, QStringLiteral("\"%1\" is not a file of the template's folder").arg(file));
        if (m_folder.isEmpty()) fail(line, QStringLiteral("no folder to include \"%1\" from").arg(file));
        if (m_depth >= 8) fail(line, QStringLiteral("files included too deep (a file including itself?)"));
        // A missing included file throws TemplateMissing through readText; a damaged one throws
        // TemplateDamaged.
        const QString text = readText(platform::resolvePath(m_folder, file));
        Parser sub(text, file, m_folder, m_depth + 1);
        sub.setLists(m_lists);
        std::vector<TemplateNode> nodes = sub.parseBody();
        // Labels are merged without duplicates, keeping the order of first use across files.
        for (const QString& l : sub.labels())
            if (!m_labels.contains(l)) m_labels << l;
        return nodes;
    }

    const QString& m_text;
    QString m_name;
    QString m_folder;
    int m_depth;
    QStringList m_labels;
    QStringList m_lists;  // aliases of the row lists
    // Mutable so the const lineAt can advance its cache.
    mutable qsizetype m_lineOffset = 0;  // lineAt: the last offset asked and its line
    mutable int m_line = 1;
};

}  // namespace

// The "</html>" test applies only to a text that starts with "<html"; a fragment without that tag
// is accepted whatever its ending.
ReportTemplate ReportTemplate::load(const QString& path) {
    const QFileInfo info(path);
    const QString text = readText(path);
    // An empty file (a failed copy) would print a blank sheet as if it were the offer's.
    if (text.trimmed().isEmpty())
        throw ReportError(ReportError::TemplateDamaged, QStringLiteral("%1: the file is empty").arg(info.fileName()));
    // A sheet that opens its document and never closes it was cut short.
    static const QRegularExpression apertura(QStringLiteral("^\\s*<html[\\s>]"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression chiusura(QStringLiteral("</html>\\s*$"), QRegularExpression::CaseInsensitiveOption);
    if (apertura.match(text).hasMatch() && !chiusura.match(text).hasMatch())
        throw ReportError(ReportError::TemplateDamaged, QStringLiteral("%1: the file ends before </html>").arg(info.fileName()));
    return parse(text, info.fileName(), info.absolutePath());
}

ReportTemplate ReportTemplate::parse(const QString& text, const QString& name, const QString& folder) {
    ReportTemplate t;
    t.m_name = name;
    Parser p(text, name, folder);
    p.readDirectives(t.m_position, t.m_catalogues, t.m_rowLists);
    std::vector<TemplateNode> nodes = p.parseBody();

    // The footer is painted on every page, apart from the flow of the sheet.
    int footers = 0;
    // Only top-level footer sections are found here, since nested ones were already rejected in
    // parseBody. The second footer found raises the error on its own line.
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (it->list == QLatin1String(kFooter)) {
            if (++footers > 1) p.fail(it->line, QStringLiteral("more than one footer section"));
            t.m_footer = std::move(it->children);
            it = nodes.erase(it);
        } else {
            ++it;
        }
    }
    t.m_body = std::move(nodes);

    // The body's records; each catalogue alias and the position table add theirs. "Pagina" is
    // added for the footer alone, because its Section node has already been removed and
    // checkAliases cannot add it.
    QStringList known{QStringLiteral("Offerte"), QStringLiteral("Default"), QStringLiteral("Prodotto"), QStringLiteral("Totali")};
    if (!t.m_position.isEmpty()) known << t.m_position;
    for (const auto& c : t.m_catalogues) known << c.alias;
    p.checkAliases(t.m_body, known);
    p.checkAliases(t.m_footer, known + QStringList{QLatin1String(kPageAlias)});
    t.m_labels = p.labels();
    return t;
}

// The detail also becomes what(), converted with toStdString.
ReportError::ReportError(Kind kind, const QString& detail)
    : std::runtime_error(detail.toStdString()), m_kind(kind), m_detail(detail) {}

// what() takes the database layer's message, the detail is the archive's file, and a copy of the
// error is kept for the translated message.
ReportError::ReportError(const dao::DaoError& e)
    : std::runtime_error(e.what()), m_kind(DatabaseFailed), m_detail(e.file()), m_archivio(e) {}

}  // namespace stampa
