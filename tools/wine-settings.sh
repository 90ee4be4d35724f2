# Sourced by tools/wine-env and tools/wine-run: how every Windows program of
# the build runs under Wine.
# shellcheck shell=bash

# Sets the environment for the Wine prefix given as an absolute folder.
marrowick_wine_settings() {
    export WINEPREFIX=$1
    export WINEARCH=win64 # runs the 32-bit programs as well
    export WINEDEBUG=-all
    # No .NET or browser engine, so a new prefix does not offer to download
    # them, and no menu builder, so that a shortcut made in the prefix (by an
    # installed package) makes no menu entry on the machine running Wine.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Wine takes the system's ANSI code page from the locale: 932 only under a
    # Japanese one (under C.UTF-8 it is 1252). MARROWICK_WINE_LOCALE chooses
    # another for a program that is to run on a Western system.
    export LC_ALL=${MARROWICK_WINE_LOCALE:-ja_JP.UTF-8}
    if [ "$LC_ALL" = ja_JP.UTF-8 ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
        echo "The ja_JP.UTF-8 locale is missing, so Wine would not use code page 932; tools/install-packages generates it." >&2
        return 1
    fi
}
