/*
 * Keeps a current link that is never null, so callers need no check.
 */
#include "config/ShellLink.h"

namespace pelmora {

namespace {

ShellLink silentLink;
ShellLink* currentLink = &silentLink;

}  // namespace

ShellLink& shellLink() {
    return *currentLink;
}

void setShellLink(ShellLink* link) {
    currentLink = link ? link : &silentLink;
}

}  // namespace pelmora
