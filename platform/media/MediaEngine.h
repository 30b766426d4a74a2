#pragma once
// The program's one libVLC instance, made on first use and kept until the
// program ends. Every player of the program plays through it.
#include <QString>

struct libvlc_instance_t;

namespace media {

// The instance; null when libVLC cannot start (EngineError() says why).
libvlc_instance_t *Engine();
QString EngineError();

} // namespace media
