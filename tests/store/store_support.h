// Helpers for the store tests: the shared pack and personal-time files, and a small known
// puzzle.
#pragma once

#include "fakes/board_fixture.h"
#include "fakes/store_files.h"

namespace ldv::test {

// A solved 6 x 6 puzzle: six trees, each with its tent beside it.
inline BoardFixture Six_By_Six() {
  return Parse_Board({"1 2 0 1 1 1",    //
                      "T ^ g ^ T g 2",  //
                      "g g g g g g 0",  //
                      "^ T g g T ^ 2",  //
                      "g g g g g g 0",  //
                      "T ^ g g ^ T 2",  //
                      "g g g g g g 0"});
}

}  // namespace ldv::test
