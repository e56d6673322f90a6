#include "db/DbError.h"

namespace db {

namespace {
QString compose(const QString &message, const QString &engineText)
{
    if (engineText.isEmpty() || message.contains(engineText))
        return message;
    if (message.isEmpty())
        return engineText;
    return message + u"\n(" + engineText + u')';
}
} // namespace

DbError::DbError(ErrorKind kind, const QString &message, const QString &engineText)
    : std::runtime_error(compose(message, engineText).toStdString()), m_kind(kind),
      m_message(compose(message, engineText)), m_engineText(engineText)
{
}

} // namespace db
