/*
 * Talks to a running office process through UNO over a named pipe, to detect a document's import
 * filter and to convert documents. Connect builds on the local context shared by the whole
 * process, puts a bridge on the pipe and fetches the office's loader and type detection.
 * DetectFilter and Convert use those objects without checking them, so Connect must have returned
 * true first. A listener on the bridge records its end, which Connected reports. UNO exceptions
 * from these calls are turned into Error before they reach the caller.
 */
#include "platform/office/UnoSession.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/document/XTypeDetection.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cppuhelper/implbase1.hxx>
#include <rtl/bootstrap.hxx>
#include <rtl/ref.hxx>
#include <rtl/ustring.hxx>

#include <signal.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/office/Error.h"

namespace plat::office {

namespace {

namespace css = com::sun::star;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;
using Props = std::vector<css::beans::PropertyValue>;

// The office's own bootstrap settings, which name its type and service databases.
constexpr char kFundamentalRc[] =
    "vnd.sun.star.pathname:/usr/lib/libreoffice/program/fundamentalrc";

// The input must be UTF-8. The length is passed along, so the text need not end at a zero byte.
OUString Ou(const std::string& s) {
    return OUString(s.data(), static_cast<sal_Int32>(s.size()), RTL_TEXTENCODING_UTF8);
}
std::string Utf8(const OUString& s) {
    return s.toUtf8().getStr();
}

css::uno::Sequence<css::beans::PropertyValue> Seq(const Props& props) {
    return css::uno::Sequence<css::beans::PropertyValue>(props.data(),
                                                         static_cast<sal_Int32>(props.size()));
}

// The name must be plain ASCII, as createFromAscii expects; text from callers belongs in the
// value, by way of Ou.
css::beans::PropertyValue Prop(const char* name, const css::uno::Any& value) {
    css::beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = value;
    return p;
}

// The runtime's bootstrap keeps tables for the life of the process that its library's own
// exit code drops before the sanitizer builds' leak checker runs; they are not leaks of ours.
class LeakCheckPause {
public:
#if defined(__SANITIZE_ADDRESS__)
    // The pair brackets a scope: what this thread allocates while the object lives is left out of
    // the leak report. In other builds the class is empty.
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#endif
};

// The local UNO runtime, started once for the program: it lives as long as the process does.
Reference<css::uno::XComponentContext> LocalContext() {
    static std::once_flag once;
    // Held through a pointer that is never deleted, so no static destructor releases the context
    // while the process is exiting.
    static Reference<css::uno::XComponentContext>* context = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        // The bridge writes to the office's pipe without asking the system not to raise
        // SIGPIPE; an office that dies would end the whole program with it. The write fails
        // instead, and the bridge reports the office lost.
        struct sigaction pipe {};
        // The setting holds for the whole process, so it is changed only where the default action
        // is still in place; a handler the program installed itself stays.
        if (sigaction(SIGPIPE, nullptr, &pipe) == 0 && pipe.sa_handler == SIG_DFL) {
            signal(SIGPIPE, SIG_IGN);
        }
        // Exceptions are kept as text and not let out of the lambda: call_once would treat a throw
        // as not yet run and try again. As it stands, a failed start is final and later calls
        // report the same failure.
        try {
            // Both variables must be set before the bootstrap call below, which reads them while
            // it creates the context.
            rtl::Bootstrap::set(OUString("URE_BOOTSTRAP"),
                                OUString::createFromAscii(kFundamentalRc));
            // The client keeps no settings. Left alone, the runtime would create the learner's
            // ~/.config only to name the office's user folder among its bootstrap variables.
            rtl::Bootstrap::set(OUString("UserInstallation"), OUString("file:///dev/null"));
            [[maybe_unused]] LeakCheckPause pause;
            context = new Reference<css::uno::XComponentContext>(
                cppu::defaultBootstrap_InitialComponentContext());
        } catch (const css::uno::Exception& e) {
            failure = Utf8(e.Message);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    // The pointer is null if the bootstrap threw. An empty reference is refused too; the message
    // then has no detail after the colon.
    if (!context || !context->is()) {
        throw Error(ErrorKind::Unavailable, "无法启动办公软件的接口：" + failure);
    }
    return *context;
}

// Notes that the bridge went down: the office ended, crashed or was killed.
class BridgeListener : public cppu::WeakImplHelper1<css::lang::XEventListener> {
public:
    // The notice can arrive on another thread than the one that asks Connected, hence the atomic
    // flag. Disposing the bridge from this side triggers it as well.
    void SAL_CALL disposing(const css::lang::EventObject&) override { disposed = true; }
    std::atomic<bool> disposed = false;
};

// Closes a loaded document whatever happens to the steps after loading.
class DocumentCloser {
public:
    explicit DocumentCloser(Reference<css::lang::XComponent> doc) : m_doc(std::move(doc)) {}
    // Runs during unwinding too, so UNO exceptions must not leave it.
    ~DocumentCloser() {
        try {
            Reference<css::util::XCloseable> closeable(m_doc, UNO_QUERY);
            if (closeable.is()) {
                // True hands the duty to close over to whoever vetoes. The veto handler does not
                // wait for that and disposes the document directly.
                closeable->close(true);
            } else if (m_doc.is()) {
                m_doc->dispose();
            }
        } catch (const css::util::CloseVetoException&) {
            try {
                m_doc->dispose();
            } catch (const css::uno::Exception&) {
            }
        } catch (const css::uno::Exception&) {
            // The bridge is gone: the caller kills the office, which takes the document along.
        }
    }

private:
    Reference<css::lang::XComponent> m_doc;
};

}  // namespace

// The bridge and listener describe the link itself. The other three are proxies for objects that
// live in the office and are of no use once the bridge is down.
struct UnoSession::Impl {
    Reference<css::bridge::XBridge> bridge;
    // Kept by its concrete class, since Connected reads the disposed flag, which the event
    // listener interface does not offer.
    rtl::Reference<BridgeListener> listener;
    Reference<css::uno::XComponentContext> remote;
    Reference<css::frame::XComponentLoader> loader;
    Reference<css::document::XTypeDetection> detection;
};

UnoSession::UnoSession() : m_impl(std::make_unique<Impl>()) {}

UnoSession::~UnoSession() {
    Disconnect();
}

bool UnoSession::Connect(const std::string& pipeName) {
    // An earlier session is dropped first, so a repeated Connect starts from empty references.
    Disconnect();
    Reference<css::uno::XComponentContext> local = LocalContext();
    try {
        Reference<css::connection::XConnection> connection;
        try {
            connection =
                css::connection::Connector::create(local)->connect(Ou("pipe,name=" + pipeName));
        } catch (const css::connection::NoConnectException&) {
            // False means only that nothing accepts connections on that pipe, for example while
            // the office is still starting. Other UNO failures throw Error.
            return false;
        }
        Impl& s = *m_impl;
        // The null argument is the instance provider: this side offers the office no objects and
        // only asks for some.
        s.bridge = css::bridge::BridgeFactory::create(local)->createBridge(
            OUString(), OUString("urp"), connection, nullptr);
        // Registered before the first call to the office, so a loss of the bridge during the
        // remaining steps is noted as well.
        s.listener = new BridgeListener;
        Reference<css::lang::XComponent>(s.bridge, UNO_QUERY_THROW)
            ->addEventListener(Reference<css::lang::XEventListener>(s.listener.get()));
        // The office publishes its component context under this name. UNO_QUERY_THROW turns a null
        // answer into an exception, so a half-working session is not reported as success.
        s.remote.set(s.bridge->getInstance(OUString("StarOffice.ComponentContext")),
                     UNO_QUERY_THROW);
        // Created from the remote context, so the desktop and the type detection live in the
        // office and not in this process.
        s.loader.set(css::frame::Desktop::create(s.remote), UNO_QUERY_THROW);
        s.detection.set(s.remote->getServiceManager()->createInstanceWithContext(
                            OUString("com.sun.star.document.TypeDetection"), s.remote),
                        UNO_QUERY_THROW);
        return true;
    } catch (const css::uno::Exception& e) {
        // Without this, a failure after the bridge was made would leave the bridge and listener
        // set, and Connected could answer true for a session that has no loader.
        Disconnect();
        throw Error(ErrorKind::Unavailable, "无法连接办公软件：" + Utf8(e.Message));
    }
}

bool UnoSession::Connected() const {
    // The bridge reference stays set when the office dies; only the listener's flag shows the
    // loss.
    return m_impl->bridge.is() && m_impl->listener.is() && !m_impl->listener->disposed;
}

// The proxies go first, while the bridge can still carry their release to the office, and the
// listener last, so it is still held when dispose notifies it. A second call finds the references
// empty and does nothing.
void UnoSession::Disconnect() {
    Impl& s = *m_impl;
    s.detection.clear();
    s.loader.clear();
    s.remote.clear();
    if (s.bridge.is()) {
        try {
            // The bridge may already be down, and dispose may then throw; there is nothing left to
            // undo, so the exception is dropped.
            Reference<css::lang::XComponent>(s.bridge, UNO_QUERY_THROW)->dispose();
        } catch (const css::uno::Exception&) {
        }
    }
    s.bridge.clear();
    s.listener.clear();
}

std::string UnoSession::DetectFilter(const std::string& url) {
    Impl& s = *m_impl;
    try {
        css::uno::Sequence<css::beans::PropertyValue> descriptor =
            Seq({Prop("URL", css::uno::Any(Ou(url)))});
        // The descriptor goes in and comes back changed: detection may add the filter it chose.
        // True allows deep detection, which looks into the content and not just at the name.
        OUString type = s.detection->queryTypeByDescriptor(descriptor, true);
        if (type.isEmpty()) {
            return {};
        }
        // The const view keeps the loop from asking for write access, which would make the
        // sequence copy its shared data.
        for (const css::beans::PropertyValue& p : std::as_const(descriptor)) {
            OUString filter;
            if (p.Name == "FilterName" && (p.Value >>= filter) && !filter.isEmpty()) {
                return Utf8(filter);
            }
        }
        // No filter chosen with the type: take the type's preferred one.
        Reference<css::container::XNameAccess> types(s.detection, UNO_QUERY_THROW);
        css::uno::Sequence<css::beans::PropertyValue> props;
        // If the value is not a property list, props stays empty and the function ends with an
        // empty result, the same answer as for an unknown type.
        types->getByName(type) >>= props;
        for (const css::beans::PropertyValue& p : std::as_const(props)) {
            OUString filter;
            if (p.Name == "PreferredFilter" && (p.Value >>= filter)) {
                return Utf8(filter);
            }
        }
        return {};
    } catch (const css::uno::Exception& e) {
        // A bridge lost during detection also ends up here as BadFile; Connected tells whether the
        // office is still there.
        throw Error(ErrorKind::BadFile, Utf8(e.Message));
    }
}

void UnoSession::Convert(const std::string& url, const std::string& importFilter,
                         const std::string& outUrl, const std::string& exportFilter, bool runMacros,
                         bool visible) {
    Impl& s = *m_impl;
    try {
        // The source is opened read-only and its links are not updated. Macros either all run
        // without a warning or not at all, so the choice is never put to a user.
        const Props load{
            Prop("Hidden", css::uno::Any(!visible)),
            Prop("ReadOnly", css::uno::Any(true)),
            Prop("MacroExecutionMode",
                 css::uno::Any(runMacros ? css::document::MacroExecMode::ALWAYS_EXECUTE_NO_WARN
                                         : css::document::MacroExecMode::NEVER_EXECUTE)),
            Prop("UpdateDocMode", css::uno::Any(css::document::UpdateDocMode::NO_UPDATE)),
            Prop("FilterName", css::uno::Any(Ou(importFilter))),
        };
        // The target _blank asks for a new frame, so a document already open in the office is not
        // replaced.
        Reference<css::lang::XComponent> doc =
            s.loader->loadComponentFromURL(Ou(url), OUString("_blank"), 0, Seq(load));
        // The loader can return null without throwing. This Error passes the handler below, which
        // catches only UNO exceptions.
        if (!doc.is()) {
            throw Error(ErrorKind::BadFile, "the office loaded nothing");
        }
        // Declared right after the check so that the document is closed on each way out from here;
        // if storing throws, it is closed before the handler runs.
        DocumentCloser closer(doc);
        const Props store{
            Prop("FilterName", css::uno::Any(Ou(exportFilter))),
            Prop("Overwrite", css::uno::Any(true)),
        };
        // storeToURL writes a copy and leaves the document tied to its source, which fits the
        // read-only load. A document without XStorable throws here and becomes BadFile.
        Reference<css::frame::XStorable>(doc, UNO_QUERY_THROW)->storeToURL(Ou(outUrl), Seq(store));
    } catch (const css::uno::Exception& e) {
        throw Error(ErrorKind::BadFile, Utf8(e.Message));
    }
}

}  // namespace plat::office

// The module's maker, looked up by name when the program loads the module.
extern "C" __attribute__((visibility("default"))) plat::office::OfficeBridge*
vestro_office_make_bridge() {
    // The caller owns the new session, which has no bridge until Connect succeeds.
    return new plat::office::UnoSession;
}
