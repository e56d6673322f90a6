#pragma once

#include <QList>
#include <QString>

namespace shapes {

// One section line of a pile (line 4 and later): pitch (4, "--" without spiral), "  @", length (4).
class PileSection final
{
public:
    QString pitch;  // cm, or "--" for a section without spiral
    QString length; // cm

    bool hasSpiral() const { return pitch != u"--"; }
    static PileSection read(const QString &line);
    QString write() const;

    // Line 3 of a pile: "|" length "@" pitch "| " for each section, concatenated.
    static QString summary(const QList<PileSection> &sections);
};

} // namespace shapes
