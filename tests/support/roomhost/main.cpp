#include "RoomHost.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const qint32 room = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    if (room < 1)
        return 2;
    TRoomHost host(room);
    return app.exec();
}
