#include <QApplication>

namespace vantor::test {
namespace {

int argc = 1;
char arg0[] = "platform_test";
char* argv[] = {arg0, nullptr};
// Never destroyed: the application must outlive every widget and every Qt
// static that other translation units destroy at exit. Made before main, so
// before any test makes a widget.
QApplication* const app = new QApplication(argc, argv);

}  // namespace
}  // namespace vantor::test
