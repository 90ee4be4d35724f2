#pragma once

class QCoreApplication;

namespace qt::winapi {

/// Makes Qt's own texts (the open dialog, message box buttons, context menus)
/// Japanese, whatever the machine's locale: loads Qt's Japanese translations
/// into application and makes Japanese Qt's default locale. False when the
/// translations are not installed; Qt then keeps its English texts.
bool InstallJapaneseQtTranslations(QCoreApplication& application);

} // namespace qt::winapi
