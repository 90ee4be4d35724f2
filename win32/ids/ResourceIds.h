#pragma once

// Resources of marrowick.exe; read by the resource compiler too.
#define IDI_PROGRAM 100
#define IDI_DETAIL 101
#define IDR_POINTING_HAND 102
