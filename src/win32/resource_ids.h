#pragma once

// The program's resources, named in terrasow.rc.in and looked up by the
// window; a resource script takes only the preprocessor's names.
#define TERRASOW_ICON 1
