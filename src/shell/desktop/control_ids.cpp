#include "shell/desktop/control_ids.hpp"

#include <QAccessible>
#include <QString>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

namespace zorbatrix::control_ids {

// Qt's bridge asks each interface for its identifier itself.
void publish(QObject*) {}

QString id_of(QAccessibleInterface* control) { return control ? control->text(QAccessible::Identifier) : QString(); }

}  // namespace zorbatrix::control_ids

#else

#include <dbus/dbus.h>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QVariant>
#include <atomic>
#include <charconv>
#include <cstring>
#include <map>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace zorbatrix::control_ids {

namespace {

constexpr std::string_view kObjectPaths = "/org/a11y/atspi/accessible/";
// The number an object's name was noted under, kept on the object itself.
constexpr const char* kNotedAs = "zorbatrix_id";
constexpr const char* kNoting = "zorbatrix_id_noting";
// Calls Qt has yet to answer; more than this means answers went missing.
constexpr std::size_t kMostAsked = 1024;

// Noted on the window's thread, read on the thread that serves the bus.
QMutex lock;
std::unordered_map<unsigned, std::string> names;
// The accessibility bus's GetAttributes calls, by caller and serial.
std::map<std::pair<std::string, dbus_uint32_t>, unsigned> asked;
// Where Qt's bridge embedded the game in the desktop: the accessibility bus.
std::atomic<DBusConnection*> accessibility_bus{nullptr};

void note(QObject* object) {
  if (!object || object->objectName().isEmpty()) return;
  QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(object);
  if (!seen) return;
  const unsigned id = QAccessible::uniqueId(seen);
  if (object->property(kNotedAs).toUInt() == id) return;
  object->setProperty(kNotedAs, id);
  {
    QMutexLocker locked(&lock);
    names[id] = object->objectName().toStdString();
  }
  // A gone object's number is never answered for again.
  QObject::connect(object, &QObject::destroyed, [id] {
    QMutexLocker locked(&lock);
    names.erase(id);
  });
}

// Asked first for every object Qt makes an interface for; it makes none and
// notes the name once Qt has made one. The bus's request for that object
// comes in after this, so it finds the name noted.
QAccessibleInterface* noting_factory(const QString&, QObject* object) {
  // Once for each object: one Qt makes no interface for would come back here.
  if (object && !object->property(kNoting).toBool()) {
    object->setProperty(kNoting, true);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [o = QPointer<QObject>(object)] { note(o); }, Qt::QueuedConnection);
  }
  return nullptr;
}

bool append_entry(DBusMessageIter* dict, const char* key, const char* value) {
  DBusMessageIter entry;
  if (!dbus_message_iter_open_container(dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry)) return false;
  if (!dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key) ||
      !dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &value)) {
    dbus_message_iter_abandon_container(dict, &entry);
    return false;
  }
  return dbus_message_iter_close_container(dict, &entry);
}

void note_all(QObject* window) {
  note(window);
  for (QObject* control : window->findChildren<QObject*>()) note(control);
}

// Qt makes interfaces before assistive technology listens (a label's text
// set while the window is built makes one): once it listens, every control
// of the windows published is noted.
class Listening : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    windows_.removeAll(nullptr);
    for (const QPointer<QObject>& window : windows_) note_all(window);
  }
  void add(QObject* window) { windows_.append(window); }

 private:
  QList<QPointer<QObject> > windows_;
};

}  // namespace

void publish(QObject* window) {
  // Installed once Qt's own factories are, so it is asked before them.
  static Listening* const listening = [] {
    QAccessible::installFactory(noting_factory);
    auto* observer = new Listening;  // for the program's life: Qt keeps no owner
    QAccessible::installActivationObserver(observer);
    return observer;
  }();
  listening->add(window);
  if (QAccessible::isActive()) note_all(window);
}

QString id_of(QAccessibleInterface* control) {
  QCoreApplication::processEvents();  // names are noted once Qt has made the interface
  return control ? QString::fromStdString(name_for(QAccessible::uniqueId(control))) : QString();
}

bool id_in_path(const char* path, unsigned& id) {
  if (!path) return false;
  const std::string_view text(path);
  if (!text.starts_with(kObjectPaths) || text.size() == kObjectPaths.size()) return false;
  const char* first = text.data() + kObjectPaths.size();
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, id);
  return error == std::errc() && end == last;
}

std::string name_for(unsigned id) {
  QMutexLocker locked(&lock);
  const auto found = names.find(id);
  return found == names.end() ? std::string() : found->second;
}

DBusMessage* with_id(DBusMessage* reply, const std::string& name) {
  if (dbus_message_get_type(reply) != DBUS_MESSAGE_TYPE_METHOD_RETURN || !dbus_message_has_signature(reply, "a{ss}"))
    return nullptr;
  DBusMessage* copy = dbus_message_new(DBUS_MESSAGE_TYPE_METHOD_RETURN);
  if (!copy) return nullptr;
  const char* destination = dbus_message_get_destination(reply);
  bool ok = dbus_message_set_reply_serial(copy, dbus_message_get_reply_serial(reply)) &&
            (!destination || dbus_message_set_destination(copy, destination));
  DBusMessageIter in, in_dict, out;
  DBusMessageIter out_dict = DBUS_MESSAGE_ITER_INIT_CLOSED;
  dbus_message_iter_init(reply, &in);
  dbus_message_iter_recurse(&in, &in_dict);
  dbus_message_iter_init_append(copy, &out);
  ok = ok && dbus_message_iter_open_container(&out, DBUS_TYPE_ARRAY, "{ss}", &out_dict);
  bool had_id = false;
  for (; ok && dbus_message_iter_get_arg_type(&in_dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&in_dict)) {
    DBusMessageIter entry;
    const char* key = nullptr;
    const char* value = nullptr;
    dbus_message_iter_recurse(&in_dict, &entry);
    dbus_message_iter_get_basic(&entry, &key);
    dbus_message_iter_next(&entry);
    dbus_message_iter_get_basic(&entry, &value);
    had_id = had_id || std::strcmp(key, "id") == 0;
    ok = append_entry(&out_dict, key, value);
  }
  ok = ok && !had_id && append_entry(&out_dict, "id", name.c_str());
  if (!ok) {
    dbus_message_iter_abandon_container_if_open(&out, &out_dict);
    dbus_message_unref(copy);
    return nullptr;
  }
  if (!dbus_message_iter_close_container(&out, &out_dict)) {
    dbus_message_unref(copy);
    return nullptr;
  }
  return copy;
}

// Qt 6.4's bridge sends no attributes of its own making: the game adds the
// control name to what Qt answers. Qt's D-Bus layer takes every message in
// one filter of its own and sends its answers later from its own thread, so
// the game watches both ends, on the accessibility bus only: the filter
// Qt adds is wrapped to note each GetAttributes call, and each of Qt's
// answers to a noted call gets the id. Whatever goes wrong, Qt's own
// message goes out as Qt made it.
namespace {

// libdbus's own definition of a function the game stands in for.
template <typename Function>
Function libdbus(const char* name) {
  void* found = dlsym(RTLD_NEXT, name);
  if (!found) {
    if (void* library = dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_NOLOAD)) found = dlsym(library, name);
  }
  return reinterpret_cast<Function>(found);
}

void note_call(DBusConnection* connection, DBusMessage* message) {
  unsigned id = 0;
  const char* caller = dbus_message_get_sender(message);
  if (connection != accessibility_bus.load() || !caller ||
      !dbus_message_is_method_call(message, "org.a11y.atspi.Accessible", "GetAttributes") ||
      !id_in_path(dbus_message_get_path(message), id))
    return;
  QMutexLocker locked(&lock);
  if (asked.size() >= kMostAsked) asked.clear();
  asked[{caller, dbus_message_get_serial(message)}] = id;
}

// Qt's answer with the id added, or null to send Qt's own.
DBusMessage* answer_with_id(DBusConnection* connection, DBusMessage* message) {
  const int type = dbus_message_get_type(message);
  const char* caller = dbus_message_get_destination(message);
  if (connection != accessibility_bus.load() || !caller ||
      (type != DBUS_MESSAGE_TYPE_METHOD_RETURN && type != DBUS_MESSAGE_TYPE_ERROR))
    return nullptr;
  unsigned id = 0;
  {
    QMutexLocker locked(&lock);
    const auto call = asked.find({caller, dbus_message_get_reply_serial(message)});
    if (call == asked.end()) return nullptr;
    id = call->second;
    asked.erase(call);
  }
  const std::string name = name_for(id);
  return name.empty() ? nullptr : with_id(message, name);
}

struct Wrapped {
  DBusHandleMessageFunction handle;
  void* data;
  DBusFreeFunction free_data;
};

DBusHandlerResult note_then_qt(DBusConnection* connection, DBusMessage* message, void* wrapped) {
  note_call(connection, message);
  const auto* qt = static_cast<const Wrapped*>(wrapped);
  return qt->handle(connection, message, qt->data);
}

void free_wrapped(void* wrapped) {
  auto* qt = static_cast<Wrapped*>(wrapped);
  if (qt->free_data) qt->free_data(qt->data);
  delete qt;
}

}  // namespace

}  // namespace zorbatrix::control_ids

using zorbatrix::control_ids::libdbus;

extern "C" dbus_bool_t dbus_connection_add_filter(DBusConnection* connection, DBusHandleMessageFunction function,
                                                  void* user_data, DBusFreeFunction free_data_function) {
  using Add = dbus_bool_t (*)(DBusConnection*, DBusHandleMessageFunction, void*, DBusFreeFunction);
  static const auto add = libdbus<Add>("dbus_connection_add_filter");
  if (!add) return FALSE;
  auto* wrapped = new (std::nothrow) zorbatrix::control_ids::Wrapped{function, user_data, free_data_function};
  if (!wrapped) return add(connection, function, user_data, free_data_function);
  if (add(connection, zorbatrix::control_ids::note_then_qt, wrapped, zorbatrix::control_ids::free_wrapped)) return TRUE;
  delete wrapped;
  return add(connection, function, user_data, free_data_function);
}

extern "C" dbus_bool_t dbus_connection_send(DBusConnection* connection, DBusMessage* message, dbus_uint32_t* serial) {
  using Send = dbus_bool_t (*)(DBusConnection*, DBusMessage*, dbus_uint32_t*);
  static const auto send = libdbus<Send>("dbus_connection_send");
  if (!send) return FALSE;
  DBusMessage* answer = zorbatrix::control_ids::answer_with_id(connection, message);
  if (!answer) return send(connection, message, serial);
  const dbus_bool_t sent = send(connection, answer, serial);
  dbus_message_unref(answer);
  return sent;
}

extern "C" dbus_bool_t dbus_connection_send_with_reply(DBusConnection* connection, DBusMessage* message,
                                                       DBusPendingCall** pending, int timeout) {
  using Send = dbus_bool_t (*)(DBusConnection*, DBusMessage*, DBusPendingCall**, int);
  static const auto send = libdbus<Send>("dbus_connection_send_with_reply");
  if (!send) return FALSE;
  if (dbus_message_is_method_call(message, "org.a11y.atspi.Socket", "Embed"))
    zorbatrix::control_ids::accessibility_bus = connection;
  return send(connection, message, pending, timeout);
}

#endif
