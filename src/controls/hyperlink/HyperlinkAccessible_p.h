#pragma once

namespace uc::hyperlink {

// Lets assistive tools see every Hyperlink as a link, wherever it is placed: installs
// the control's accessibility factory, once for the process.
void InstallHyperlinkAccessible();

} // namespace uc::hyperlink
