#pragma once

#include <QString>

namespace uc {
struct AppError;
}

namespace uc::platform {

enum class MessageIcon { Error = 16, Information = 64 };

// The one way the program shows a modal message: the icon, a single OK button, the
// program title and the text. The window implements it with real boxes; tests
// replace it with a recorder so that nothing ever blocks on a modal box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Show(MessageIcon icon, const QString& text) = 0;
};

// The error box: the critical icon and ErrorBoxText().
void ShowErrorBox(MessageBoxes& boxes, const AppError& error);

} // namespace uc::platform
