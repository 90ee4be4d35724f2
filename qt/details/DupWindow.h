#pragma once

#include "qt/details/DetailListWindow.h"

namespace statement {
struct Statement;
} // namespace statement

namespace qt::details {

/// frmDup: every dial-up connection of the statement.
class DupWindow : public DetailListWindow {
    Q_OBJECT

public:
    explicit DupWindow(const statement::Statement& statement);
};

} // namespace qt::details
