#pragma once

#include <QString>

// The music widget of a sample home: its lyrics come from the local lyrics stub
// ("widgetsPanel.lyricsBaseURL" = http://127.0.0.1:8909/api/, where scripts/run starts it).
namespace SampleMedia {

void write(const QString& userHome);

}
