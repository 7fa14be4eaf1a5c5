#include "shell.h"

namespace vereda {
namespace {
TShell* atual = nullptr;
}
TShell& Shell() {
    static TShellRegistrador semDesktop; // replaced by the desktop backend
    return atual ? *atual : semDesktop;
}
void DefineShell(TShell* shell) { atual = shell; }
} // namespace vereda
