#pragma once

// The notes widget's card and detail views and the editor models they create.
namespace NotesViews {

void install();

}
