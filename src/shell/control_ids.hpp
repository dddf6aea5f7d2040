#pragma once

#include <dbus/dbus.h>

#include <string>

class QObject;

// Every control's name (`lblscore`, `pcred(17)`, `Menu(1)`) as the object
// attribute "id" on the desktop's accessibility bus, where UI automation
// looks for it. Qt 6.4 sends no attributes and no accessible id of its own,
// so the game answers the bus's attribute requests for its objects itself.
namespace zorbatrix::control_ids {

// Starts noting the name of every object Qt makes known to assistive
// technology, those of `window` that it knows already among them.
void publish(QObject* window);

// Answers the accessibility bus's GetAttributes request for a control
// whose name is noted; other messages are left alone.
DBusHandlerResult answer(DBusConnection* connection, DBusMessage* message, void*);

// The control name noted for an accessible object's id, or empty.
std::string name_for(unsigned id);

}  // namespace zorbatrix::control_ids
