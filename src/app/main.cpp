#include "app/Wiring.h"
#include "content/Content.h"

int main() {
    content::RegisterAll();
    app::ConnectHooks();
}
