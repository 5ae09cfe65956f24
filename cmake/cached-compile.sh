#!/bin/sh
# Runs a compiler command through ccache, set up so that checkouts share objects built with precompiled headers.
export CCACHE_BASEDIR="${0%/cmake/*}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# Asked for a precompiled header, ccache 4.7 takes the old one for an input and hands it back unchanged.
previous=
for argument; do
    case "$previous $argument" in "-o "*.[gp]ch) rm -f "$argument" ;; esac
    previous=$argument
done
exec ccache "$@"
