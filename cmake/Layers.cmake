# The layers of the app, lowest first: the folders under src/ that make each, and the layers that it uses.
# src/ makes a library of each, tests/ an executable, and the "layers" test holds every #include to this table.
# A folder belongs to the layer that names it most exactly.

set(BELLWICK_LAYERS platform core calendar icons widgets scenes prototype)

set(platform_folders Platform)
set(platform_uses)

set(core_folders Ads CONST DEBUG EVENT LIB/TWEEN Managers MyClass/Shell MyClass/Storage MyDataClass MyIO
                 MyInterface MyRes UI UTIL UTLX)
set(core_uses platform)

set(calendar_folders MANGA Managers/Almanac MyClass/Calendar MyDataClass/Almanac)
set(calendar_uses platform core)

set(icons_folders MyScene/Bar MyScene/Header MyScene/Menu MyShape TILE)
set(icons_uses platform core)

set(widgets_folders MyWidget)
set(widgets_uses platform core calendar icons)

set(scenes_folders . LIB/GRAPH MyClass/MainPage MyScene)
set(scenes_uses platform core calendar icons widgets)

set(prototype_folders LIB/TWEEN/Controls MyScene/Inking UI/Kit)
set(prototype_uses platform core calendar icons widgets scenes)

# The layer of a path relative to src/ (or to tests/, which mirrors it).
function(bellwick_layer_of path result)
  set(best scenes)
  set(longest 0)
  if(path STREQUAL "Executables/bellwick-prototype.cpp")
    set(best prototype)
  endif()
  foreach(layer IN LISTS BELLWICK_LAYERS)
    foreach(folder IN LISTS ${layer}_folders)
      string(FIND "${path}" "${folder}/" at)
      string(LENGTH "${folder}" length)
      if(at EQUAL 0 AND length GREATER longest)
        set(best ${layer})
        set(longest ${length})
      endif()
    endforeach()
  endforeach()
  set(${result} ${best} PARENT_SCOPE)
endfunction()

# Sorts the paths into the lists <layer>_<suffix>.
macro(bellwick_sort_into_layers suffix)
  foreach(path ${ARGN})
    bellwick_layer_of(${path} layer)
    list(APPEND ${layer}_${suffix} ${path})
  endforeach()
endmacro()
