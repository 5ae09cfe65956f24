#!/bin/sh
# Runs a compiler command through ccache, set up so that checkouts share objects built with precompiled headers.
export CCACHE_BASEDIR="${0%/cmake/*}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

previous=
for argument; do
    case "$previous $argument" in
    "-o "*.[gp]ch)
        # Asked for a precompiled header, ccache 4.7 takes the old one for an input and hands it back unchanged.
        rm -f "$argument"
        # A precompiled header remembers the text of each header in it, comments too, and the compiler reads a header
        # whose text differs as another file. So it must come from the headers' text, not from what the preprocessor
        # makes of them, which a changed comment leaves the same.
        export CCACHE_DEPEND=1
        ;;
    esac
    previous=$argument
done
exec ccache "$@"
