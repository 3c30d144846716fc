# Moves to a random local point, then starts the next move from its own completion.
extends Spatial

const Circle = preload("res://Circle.gd")

var tween: Tween
var counters

func _ready():
	tween = Tween.new()
	add_child(tween)
	tween.connect("tween_all_completed", self, "_next")
	_start()

func _start():
	tween.interpolate_property(self, "translation", translation, Circle.random_point(), rand_range(0.5, 1.0),
			Tween.TRANS_SINE, Tween.EASE_IN_OUT)
	tween.start()

func _next():
	counters.restarts += 1
	_start()
