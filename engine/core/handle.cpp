/*
 * Keeps the counted record by which handles learn whether their object still lives: made at the
 * first trace, advanced or zeroed by the object, freed with the last trace.
 */
#include "engine/core/handle.h"

namespace Engine {

Object::Trace::Trace(const Object& object) : Trace(object.OwnTrace()) {}

Object::Trace::~Trace() {
    if (record && --record->References == 0) delete record;
}

const Object::Trace& Object::OwnTrace() const {
    if (!trace.record) trace.record = new Trace::Record;
    return trace;
}

void Object::BeginNewLife() {
    if (trace.Life() != 0) ++trace.record->Life;
}

void Object::MarkDestroyed() {
    if (trace.record) trace.record->Life = 0;
}

}  // namespace Engine
