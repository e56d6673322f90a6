/*
 * Copies SQL text from left to right in one pass, swapping each named parameter for a numbered one
 * and gathering the names as it goes. Quoted text, line comments and double colons are recognised
 * first, so a colon inside them never starts a parameter.
 */
#include "db/SqlParameters.h"

namespace db {

// `names` must not be null; it is cleared first, and entry k ends up naming the parameter $(k+1).
// ":a + :b + :a" becomes "$1 + $2 + $1" with names a, b.
QString translateNamedParameters(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size() + 8);
    names->clear();
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto isIdentStart = [](QChar c) { return c.isLetter() || c == u'_'; };
    auto isIdent = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            // Quoted text or identifier; a doubled quote stays inside.
            const qsizetype start = i++;
            // Without a closing quote this runs to the end, and the rest is copied unchanged.
            while (i < n) {
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out += QStringView(sql).mid(start, i - start);
            continue;
        }
        if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            const qsizetype start = i;
            while (i < n && sql.at(i) != u'\n')
                ++i;
            out += QStringView(sql).mid(start, i - start);
            continue;
        }
        if (c == u':') {
            // Both colons are consumed together; otherwise the second one in "::text" would start
            // a parameter named text.
            if (i + 1 < n && sql.at(i + 1) == u':') {
                out += u"::";
                i += 2;
                continue;
            }
            if (i + 1 < n && isIdentStart(sql.at(i + 1))) {
                qsizetype j = i + 1;
                while (j < n && isIdent(sql.at(j)))
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1);
                // The lookup is case-sensitive, so ":Key" and ":key" get separate numbers.
                qsizetype idx = names->indexOf(name);
                if (idx < 0) {
                    names->append(name);
                    idx = names->size() - 1;
                }
                out += u'$' + QString::number(idx + 1);
                i = j;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace db
