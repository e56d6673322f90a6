#pragma once

#include <QString>
#include <QStringList>

namespace db {

// Rewrites ":name" parameters as "$1", "$2", ... for libpq; one number per distinct name, in order of
// first appearance (returned in `names`). Quoted strings and identifiers, comments and "::" casts are
// left alone.
QString translateNamedParameters(const QString &sql, QStringList *names);

} // namespace db
