# The layers of the source tree, read by the build (each library compiles with an include root that
# holds only the folders and files it may see) and by CheckLayout.cmake (which reads every include).

# The engine folders; each may hold a ui/ folder with its pages.
set(STRATAVON_ENGINES shallow piles walls slope)

# The file extensions of C++ sources and headers.
set(STRATAVON_CXX_EXTENSIONS h hpp hh hxx cpp cc cxx ipp inl)

# Arrows between two engines the design needs: "<engine folder> -> <included file>". The build
# shows each listed file, and nothing else of the other engine, to the engine and its pages.
set(STRATAVON_NEEDED_ARROWS
  # The pile foundation of the expansive-soil page takes its axial capacity from the pile engine.
  "shallow -> piles/AxialPileCapacity.h"
  # The wall checks take the bearing capacity and the settlement of the wall base from the footing engine.
  "walls -> shallow/SurfaceBearingCapacity.h"
  "walls -> shallow/Settlement.h")
