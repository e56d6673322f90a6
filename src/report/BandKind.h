/*
 * Names the roles that a report's bands take on the page.
 */
#pragma once

namespace report {

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter,
    Child
};

} // namespace report
