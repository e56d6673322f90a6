/*
 * Builds and searches a band, which owns its elements and child bands; negative heights become
 * zero.
 */
#include "report/ReportBand.h"

#include "report/ReportUnits.h"

namespace report {

ReportBand::ReportBand(BandKind kind, const QString &name, double heightMm)
    : m_kind(kind), m_name(name), m_height(heightMm < 0 ? 0 : heightMm)
{
}

ReportBand::~ReportBand() = default;

void ReportBand::setHeightUnits(double screenUnits)
{
    setHeight(unitsToMm(screenUnits));
}

// Names are not checked for duplicates: the element added first wins, and null means none matched.
ReportElement *ReportBand::element(const QString &name) const
{
    for (const auto &e : m_elements) {
        if (e->name() == name)
            return e.get();
    }
    return nullptr;
}

// The reference stays valid as more children are added.
ReportBand &ReportBand::addChild(const QString &name, double heightMm)
{
    m_children.push_back(std::make_unique<ReportBand>(BandKind::Child, name, heightMm));
    return *m_children.back();
}

} // namespace report
