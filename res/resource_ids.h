#pragma once
// Resource identifiers shared by the resource script and the program.
#define R803_ICON_ID 1
