# Writes OUTPUT, the source of builtInFile(). It runs during the build, when the baked files under BAKED are known.

set(count 0)
macro(embed prefix pattern)
    file(GLOB files LIST_DIRECTORIES false ${pattern})
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        # The compiler does not see embedded files as inputs; the hash makes the source change when one does.
        file(MD5 ${file} hash)
        string(APPEND embeddings "EMBED(builtIn${count}, \"${file}\") // ${hash}\n")
        string(APPEND rows "    {\"${prefix}${name}\", builtIn${count}_begin, builtIn${count}_end},\n")
        math(EXPR count "${count} + 1")
    endforeach()
endmacro()

embed("" ${CONTENT}/builtin/*.xml)
embed("levels/" ${CONTENT}/levels/*.xml)
embed("" ${BAKED}/textures.xml)
embed("textures/" ${BAKED}/textures/*)
embed("sounds/" ${BAKED}/sounds/*.ogg)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuiltIn.cpp.in ${OUTPUT} @ONLY)
