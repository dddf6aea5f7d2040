#pragma once

#include <QtGlobal>
#include <string>

class QObject;
class QAccessibleInterface;
class QString;
struct DBusMessage;

// Every control's name (`lblscore`, `pcred(17)`, `Menu(1)`) as its id on
// the desktop's accessibility bus, where UI automation looks for it.
// From Qt 6.8 Qt's own bridge sends it: each of the game's interfaces
// answers QAccessible::Identifier. Qt 6.4 has no accessible identifier, so
// there the game adds the object attribute "id" to Qt's own answer to the
// bus's GetAttributes requests.
namespace zorbatrix::control_ids {

// Makes the control names of `window` and of everything in it reach the bus.
void publish(QObject* window);

// The id automation finds for an accessible object: its control name, or
// empty.
QString id_of(QAccessibleInterface* control);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The accessible object's number in an AT-SPI object path, when the path is
// the bridge's prefix followed by nothing but that number.
bool id_in_path(const char* path, unsigned& id);

// The control name noted for an accessible object's number, or empty.
std::string name_for(unsigned id);

// A copy of Qt's reply to GetAttributes with ("id", `name`) added to its
// attributes; null when it is no such reply or already has an id.
DBusMessage* with_id(DBusMessage* reply, const std::string& name);
#endif

}  // namespace zorbatrix::control_ids
