#pragma once

#include "qt/details/DetailListWindow.h"

namespace statement {
struct Statement;
} // namespace statement

namespace qt::details {

/// frmTel: every telephone call of the statement.
class TelWindow : public DetailListWindow {
    Q_OBJECT

public:
    explicit TelWindow(const statement::Statement& statement);
};

} // namespace qt::details
