#pragma once

namespace tremolanda {

// Adds the faces built into the program to the toolkit's font database. Only the browser's build
// carries any, since the browser gives the toolkit no fonts of the system's; elsewhere the
// installed faces serve and this does nothing.
void addEmbeddedFaces();

}  // namespace tremolanda
