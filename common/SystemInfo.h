#pragma once

// Whether the system is of the NT family. The programs take the NT branch of
// every test that asks; this system always answers True.
bool IsWindowsNT();
