#pragma once
// A small HTTP server on the loopback address, for the tests of downloads: it serves fixed
// answers by path from a thread of its own (so that a program the test runs can fetch while the
// test waits), and misbehaves on purpose where a route says so: it never answers, or closes the
// connection before the body it announced is sent. Nothing here reaches outside the machine.

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <thread>
#include <vector>

struct TRoute {
  enum TBehaviour { Answer, Silent, Truncated };
  int Status = 200;
  QByteArray Body;
  QByteArray ETag;  // answered 304 to a request that sends it back
  TBehaviour Behaviour = Answer;
  qint64 AnnouncedLength = -1;  // Truncated: the Content-Length announced (else the body's)
};

class TLocalServer {
public:
  explicit TLocalServer(std::map<QByteArray, TRoute> routes) : m_routes(std::move(routes)) {
    std::promise<quint16> port;
    std::future<quint16> bound = port.get_future();
    m_thread = std::thread([this, &port] { Serve(port); });
    m_port = bound.get();
  }
  ~TLocalServer() {
    m_stop = true;
    m_thread.join();
  }
  TLocalServer(const TLocalServer&) = delete;
  TLocalServer& operator=(const TLocalServer&) = delete;

  QString Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
  }
  int Requests() const { return m_requests; }

private:
  void Serve(std::promise<quint16>& port) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    port.set_value(server.serverPort());
    std::vector<std::unique_ptr<QTcpSocket>> held;  // the silent route's connections
    while (!m_stop) {
      // A connection that came while another was served is pending already: no wait for it.
      if (!server.hasPendingConnections() && !server.waitForNewConnection(20)) continue;
      std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
      QByteArray request;
      while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(2000))
        request += socket->readAll();
      ++m_requests;
      const QByteArray path = request.split(' ').value(1);
      const auto route = m_routes.find(path);
      if (route == m_routes.end()) {
        Send(*socket, {404, "not here"}, request);
      } else if (route->second.Behaviour == TRoute::Silent) {
        held.push_back(std::move(socket));
        continue;
      } else {
        Send(*socket, route->second, request);
      }
      socket->disconnectFromHost();
      if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(2000);
    }
  }

  static void Send(QTcpSocket& socket, const TRoute& route, const QByteArray& request) {
    const bool unchanged = !route.ETag.isEmpty() &&
                           request.contains(QByteArray(QByteArray("If-None-Match: ") + route.ETag));
    const int status = unchanged ? 304 : route.Status;
    const QByteArray body = unchanged ? QByteArray() : route.Body;
    const qint64 length =
        route.Behaviour == TRoute::Truncated ? route.AnnouncedLength : body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " " +
                      (status == 200   ? "OK"
                       : status == 304 ? "Not Modified"
                                       : "Not Found") +
                      "\r\nContent-Length: " + QByteArray::number(length) +
                      "\r\nConnection: close\r\n";
    if (!route.ETag.isEmpty()) head += "ETag: " + route.ETag + "\r\n";
    socket.write(head + "\r\n" + body);
    socket.waitForBytesWritten(2000);
  }

  std::map<QByteArray, TRoute> m_routes;
  std::thread m_thread;
  std::atomic<bool> m_stop = false;
  std::atomic<int> m_requests = 0;
  quint16 m_port = 0;
};
