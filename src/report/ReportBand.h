#pragma once

#include "report/BandKind.h"
#include "report/ReportElement.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace report {

// A horizontal strip of a report with its elements (positions in mm from its top-left corner).
// Child bands print right after it, in the order they were added, whenever its turn comes - also
// when the band itself is disabled or suppressed, so a child can stand in for its parent.
class ReportBand final
{
public:
    // Called before the band is laid out: may change texts, element visibility, the band's height
    // or enabled state, or set print to false to leave this one occurrence out.
    using BeforePrint = std::function<void(ReportBand &band, bool &print)>;

    ReportBand(BandKind kind, const QString &name, double heightMm);
    ~ReportBand();
    Q_DISABLE_COPY_MOVE(ReportBand)

    BandKind kind() const { return m_kind; }
    QString name() const { return m_name; }

    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm < 0 ? 0 : mm; }
    void setHeightUnits(double screenUnits);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { m_background = color; }

    template <class T, class... Args> T &add(Args &&...args)
    {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T &ref = *element;
        m_elements.push_back(std::move(element));
        return ref;
    }
    const std::vector<std::unique_ptr<ReportElement>> &elements() const { return m_elements; }
    ReportElement *element(const QString &name) const;
    template <class T> T *find(const QString &name) const { return dynamic_cast<T *>(element(name)); }

    ReportBand &addChild(const QString &name, double heightMm);
    const std::vector<std::unique_ptr<ReportBand>> &children() const { return m_children; }

    void setBeforePrint(BeforePrint handler) { m_beforePrint = std::move(handler); }
    const BeforePrint &beforePrint() const { return m_beforePrint; }

private:
    BandKind m_kind;
    QString m_name;
    double m_height;
    bool m_enabled = true;
    QColor m_background = Qt::transparent;
    std::vector<std::unique_ptr<ReportElement>> m_elements;
    std::vector<std::unique_ptr<ReportBand>> m_children;
    BeforePrint m_beforePrint;
};

} // namespace report
