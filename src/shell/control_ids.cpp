#include "shell/control_ids.hpp"

#include <dbus/dbus.h>
#include <dlfcn.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorbatrix::control_ids {

namespace {

constexpr const char* kObjectPaths = "/org/a11y/atspi/accessible/";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";

// Filled on the window's thread, read on the thread that serves the bus.
QMutex names_lock;
std::unordered_map<unsigned, std::string> names;

bool id_in_path(const char* path, unsigned& id) {
  const std::string prefix = kObjectPaths;
  if (!path || !std::string_view(path).starts_with(prefix)) return false;
  try {
    id = static_cast<unsigned>(std::stoul(std::string(path).substr(prefix.size())));
  } catch (...) {
    return false;
  }
  return true;
}

void reply_with_id(DBusConnection* connection, DBusMessage* call, const std::string& name) {
  DBusMessage* reply = dbus_message_new_method_return(call);
  DBusMessageIter args, dict, entry;
  dbus_message_iter_init_append(reply, &args);
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{ss}", &dict);
  dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
  const char* key = "id";
  const char* value = name.c_str();
  // libdbus takes the address of the string pointer for a string argument.
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, static_cast<const void*>(&key));
  dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, static_cast<const void*>(&value));
  dbus_message_iter_close_container(&dict, &entry);
  dbus_message_iter_close_container(&args, &dict);
  dbus_connection_send(connection, reply, nullptr);
  dbus_message_unref(reply);
}

}  // namespace

// Answers GetAttributes for objects whose name is known; everything else
// goes on to Qt's bridge.
DBusHandlerResult answer(DBusConnection* connection, DBusMessage* message, void*) {
  unsigned id = 0;
  if (dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL ||
      !dbus_message_is_method_call(message, kAccessible, "GetAttributes") ||
      !id_in_path(dbus_message_get_path(message), id))
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  std::string name;
  {
    QMutexLocker lock(&names_lock);
    const auto found = names.find(id);
    if (found == names.end()) return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    name = found->second;
  }
  reply_with_id(connection, message, name);
  return DBUS_HANDLER_RESULT_HANDLED;
}

namespace {

void note(const QPointer<QObject>& object) {
  if (!object || object->objectName().isEmpty()) return;
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(object);
  if (!seen) return;
  const unsigned id = QAccessible::uniqueId(seen);
  QMutexLocker lock(&names_lock);
  names[id] = object->objectName().toStdString();
}

// Asked first for every object Qt makes an interface for; it makes none
// and notes the object's name once Qt has made one.
QAccessibleInterface* noting_factory(const QString&, QObject* object) {
  if (object && !object->property("zorbatrix_id_noted").toBool()) {
    object->setProperty("zorbatrix_id_noted", true);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [o = QPointer<QObject>(object)] { note(o); }, Qt::QueuedConnection);
  }
  return nullptr;
}

}  // namespace

void publish(QObject* window) {
  static bool installed = false;
  if (!installed) QAccessible::installFactory(noting_factory);
  installed = true;
  // Only while assistive technology listens has Qt made any interface yet.
  if (!QAccessible::isActive()) return;
  note(window);
  for (QObject* control : window->findChildren<QObject*>()) note(control);
}

std::string name_for(unsigned id) {
  QMutexLocker lock(&names_lock);
  const auto found = names.find(id);
  return found == names.end() ? std::string() : found->second;
}

}  // namespace zorbatrix::control_ids

// Qt's D-Bus layer handles every message in one filter of its own, the
// accessibility bridge's requests among them, and leaves no room for a
// second. Each filter it adds is wrapped here, so the requests for a
// control's attributes are answered first; everything else goes on to Qt.
namespace {

struct Wrapped {
  DBusHandleMessageFunction handle;
  void* data;
  DBusFreeFunction free_data;
};

DBusHandlerResult answer_first(DBusConnection* connection, DBusMessage* message, void* wrapped) {
  const auto* qt = static_cast<const Wrapped*>(wrapped);
  if (zorbatrix::control_ids::answer(connection, message, nullptr) == DBUS_HANDLER_RESULT_HANDLED)
    return DBUS_HANDLER_RESULT_HANDLED;
  return qt->handle(connection, message, qt->data);
}

void free_wrapped(void* wrapped) {
  auto* qt = static_cast<Wrapped*>(wrapped);
  if (qt->free_data) qt->free_data(qt->data);
  delete qt;
}

}  // namespace

extern "C" dbus_bool_t dbus_connection_add_filter(DBusConnection* connection, DBusHandleMessageFunction function,
                                                  void* user_data, DBusFreeFunction free_data_function) {
  using Add = dbus_bool_t (*)(DBusConnection*, DBusHandleMessageFunction, void*, DBusFreeFunction);
  static const auto add = reinterpret_cast<Add>(dlsym(RTLD_NEXT, "dbus_connection_add_filter"));
  if (!add) return FALSE;
  return add(connection, answer_first, new Wrapped{function, user_data, free_data_function}, free_wrapped);
}
